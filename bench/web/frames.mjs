// Frame times of every game in headless Chromium (software WebGL): each game opened on its
// own (?scene=GameNN) and played once to its result by a finger, while the app counts its
// frames; prints per game the app's work a frame and the time from one frame to the next
// (median, p99, worst), as the app logs them when the counted frames are done.
//   node bench/web/frames.mjs BUILD_WEB/bin [GAME ...]      (after bash scripts/web.sh --build)
// Pin it like the other benchmarks: taskset -c 0,1 node bench/web/frames.mjs build-web/bin
import {App, launch, serveBuild, sleep} from '../../tests/web/driver.mjs';

const games = {
  Game01: {frames: 420, play: async (app) => app.tap('shoot_button')},
  Game02: {frames: 600, play: async (app) => {
    await app.tap('LotteryList/Input');
    await app.type('3');
    await app.tap('LotteryStart');
  }},
  Game03: {frames: 600, play: async (app) => {
    await app.find('OptionButtonView/Confirm');
    await sleep(1200);
    await app.tap('OptionButtonView/Confirm');
    await app.tap('Direction');
  }},
  Game04: {frames: 420, play: async (app) => {
    await app.find('OptionButtonView/Confirm');
    await sleep(1500);
    await app.tap('OptionButtonView/Confirm');
    await sleep(900);
    await app.tap('Button');
  }},
  Game05: {frames: 1200, play: async (app) => {
    const disc = await app.find('Disc');
    await app.hold(disc.x, disc.y, 16000);
  }},
  Game06: {frames: 900, play: async (app) => {
    await sleep(1000);
    await app.tap('StartButton');
  }},
};

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node bench/web/frames.mjs BUILD_WEB/bin [GameNN ...]');
  process.exit(2);
}
const chosen = process.argv.length > 3 ? process.argv.slice(3) : Object.keys(games);
const {server, url} = await serveBuild(dir);
const {browser, close} = await launch();
let status = 0;
console.log('GAME FRAMES WORK_P50 WORK_P99 WORK_MAX GAP_P50 GAP_P99 GAP_MAX (ms)');
try {
  for (const name of chosen) {
    const game = games[name];
    if (!game) throw new Error(`no game ${name}; one of ${Object.keys(games).join(' ')}`);
    const app = await App.open(browser, `${url}?scene=${name}&frames=${game.frames}&seed=1&mute`);
    await app.waitForScene(name, 30000);
    await game.play(app);
    const line = await app.waitForLine(/frame times over/, 120000);
    const n = (re) => re.exec(line).slice(1).join(' ');
    const frames = /over (\d+) frames/.exec(line)[1];
    console.log(`${name} ${frames} ${n(/work median ([\d.]+) ms, p99 ([\d.]+) ms, worst ([\d.]+) ms/)} ` +
      n(/frame to frame median ([\d.]+) ms, p99 ([\d.]+) ms, worst ([\d.]+) ms/));
    await app.page.close();
  }
} catch (e) {
  console.error('bench failed: ' + e.message);
  status = 1;
} finally {
  await close();
  server.close();
}
process.exit(status);
