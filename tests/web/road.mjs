// The browser build's road, walked in headless Chromium with a finger: the tutorial's swipes,
// a mascot, the game choice, a list made in the editor, one play of every game to its
// result, a reload that keeps the list and skips the tutorial, a tab closed right after a
// save, and a list in scripts whose fonts the page fetches only when they are needed. Screenshots of every page go to the folder named second (default: DIR/../road-shots).
//   node tests/web/road.mjs BUILD_WEB/bin [SHOTS]
// Exit status 0 when every step passed; each step prints ok or FAILED with what was on screen.
import {join} from 'node:path';
import {App, Walk, chooseList, launch, makeList, result, serveBuild, sleep, swipeTutorial,
  toGameChoice} from './driver.mjs';

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node tests/web/road.mjs BUILD_WEB/bin [SHOTS]');
  process.exit(2);
}
const shots = process.argv[3] || join(dir, '..', 'road-shots');

const kLunch = '午餐';
const kLunchOptions = ['拉麵', '水餃', '咖哩飯'];
const kDinner = '晚餐';
const kDinnerOptions = ['火鍋', '披薩'];
// Characters the first-load font lacks: Thai, Arabic and two rare ideographs. The fonts the
// page's index names for them are fetched once each, and no other.
const kWorld = '各地';
const kWorldOptions = ['ไก่ย่าง', 'بيت', '龘犇'];
const kWorldFonts = ['NotoSansThai-Regular.ttf', 'NotoSansArabic-Regular.ttf',
  'NotoSansCJK-Regular.ttc'];

const walk = new Walk(shots);
const step = (name, fn) => walk.step(name, fn);
const picture = (app, name) => walk.picture(app, name);

const plays = [
  ['DART', 'Game01', async (app) => {
    await app.tap('shoot_button');
    await result(app, kLunchOptions, 20000);
  }],
  ['MAGIC_LAMP', 'Game03', async (app) => {
    await app.find('OptionButtonView/Confirm');
    await sleep(1200);
    await app.tap('OptionButtonView/Confirm');
    await app.tap('Direction');
    await result(app, kLunchOptions, 20000);
  }],
  ['ROLLING', 'Game04', async (app) => {
    await app.find('OptionButtonView/Confirm');
    await sleep(1500);
    await app.tap('OptionButtonView/Confirm');
    // The blocks may answer "throw again": throws until the verdict comes.
    for (let i = 0; i < 10; ++i) {
      const s = await app.waitFor('the throw button or the verdict', (s) => s.targets.some(
        (t) => /(^|\/)(Button|Again)$/.test(t.path)), 20000);
      if (s.targets.some((t) => t.path.endsWith('Again_slot/Again'))) break;
      await app.tap('Button');
      await sleep(2500);
    }
    await result(app, kLunchOptions, 20000);
  }],
  ['DISC', 'Game05', async (app) => {
    const disc = await app.find('Disc');
    await sleep(600);
    await app.hold(disc.x, disc.y, 16000);
    await result(app, kLunchOptions, 20000);
  }],
  ['HORSE', 'Game06', async (app) => {
    await sleep(1200);
    await app.tap('StartButton');
    await result(app, kLunchOptions, 40000);
  }],
];

const {server, url} = await serveBuild(dir);
const {browser, close} = await launch();
let app;
try {
  app = await App.open(browser, url);

  await step('the tutorial is shown first and swiped through', async () => {
    await app.waitForScene('TEACH', 30000);
    await picture(app, 'tutorial');
    await swipeTutorial(app);
  });

  await step('sound runs after the first touch, its clips decoded', async () => {
    await app.waitForLine(/dilly: audio running/, 10000);
    const bad = app.lines.filter((l) => /cannot (load|play) audio clip|no audio device/.test(l));
    if (bad.length) throw new Error(bad.join(' | '));
  });

  await step('a mascot is chosen', async () => {
    await app.tap('Canvas_ChooseCharacter/Next');
    await picture(app, 'character');
    await app.tap('Canvas_ChooseCharacter/Confirm');
    await app.waitForScene('ChooseGame');
    await picture(app, 'game-choice');
  });

  await step('a list is made in the editor, typed option by option', async () => {
    await app.tap('Canvas_ChooseGame/Content/DART');
    await app.waitForScene('ChooseOpition');
    await picture(app, 'chooser');
    await makeList(app, kLunch, kLunchOptions, () => picture(app, 'editor'));
    await app.waitFor('the chooser', (s) => s.targets.some((t) => t.path.endsWith('AddListButton')));
  });

  await step(`DART plays to its result on ${kLunch}`, async () => {
    await chooseList(app, kLunch);
    await app.waitForScene('Game01', 20000);
    await sleep(1200);
    await picture(app, 'dart');
    await plays[0][2](app);
    await picture(app, 'dart-result');
    // Headless Chromium on Linux has no share sheet: the message goes to the clipboard.
    const from = app.lines.length;
    await app.tap('Share_slot/Share');
    await app.waitForLine(/Shared!|Shared through the device/, 15000, from);
    await sleep(300);
    await picture(app, 'dart-shared');
    await toGameChoice(app);
  });

  for (const [game, scene, play] of plays.slice(1)) {
    await step(`${game} plays to its result on ${kLunch}`, async () => {
      await app.tap(`Canvas_ChooseGame/Content/${game}`);
      await app.waitForScene('ChooseOpition');
      await chooseList(app, kLunch);
      await app.waitForScene(scene, 20000);
      await sleep(800);
      await picture(app, scene.toLowerCase());
      await play(app);
      await picture(app, `${scene.toLowerCase()}-result`);
      await toGameChoice(app);
    });
  }

  await step('LOTTERY draws to its result on a stored list', async () => {
    await app.tap('Canvas_ChooseGame/Content/LOTTERY');
    await app.waitForScene('ChooseOpition');
    await app.tap('ListRow1/ListButton');
    await app.waitForScene('Game02', 20000);
    await sleep(1000);
    await picture(app, 'game02');
    await app.tap('LotteryList/Input');
    await app.type('3');
    await app.tap('LotteryStart');
    await sleep(600);
    await app.tap('LotterySkip');
    await app.find('Toolbar/Again_slot/Again', 30000);
    await picture(app, 'game02-result');
    await toGameChoice(app);
  });

  await step('a reload skips the tutorial and shows the new list', async () => {
    app.lines.length = 0;
    await app.page.reload();
    await app.waitForLine(/\[info\]/, 60000);
    await app.waitForScene('ChooseCharacters', 30000);
    await app.tap('Canvas_ChooseCharacter/Confirm');
    await app.tap('Canvas_ChooseGame/Content/DART');
    await app.waitForScene('ChooseOpition');
    await chooseList(app, kLunch);
    await app.waitForScene('Game01', 20000);
  });

  await step('a list saved right before the tab is closed is there in a new tab', async () => {
    await app.tap('Toolbar/Back');
    await app.waitForScene('ChooseGame');
    await app.tap('Canvas_ChooseGame/Content/DART');
    await app.waitForScene('ChooseOpition');
    await makeList(app, kDinner, kDinnerOptions, () => picture(app, 'editor'));
    await app.page.close();
    app = await App.open(browser, url);
    await app.waitForScene('ChooseCharacters', 30000);
    await app.tap('Canvas_ChooseCharacter/Confirm');
    await app.tap('Canvas_ChooseGame/Content/DART');
    await app.waitForScene('ChooseOpition');
    await chooseList(app, kDinner);
    await app.waitForScene('Game01', 20000);
    await picture(app, 'after-closed-tab');
  });

  await step('a taller phone screen shows the whole screen letterboxed and takes touches', async () => {
    await app.page.close();
    app = await App.open(browser, url, {width: 390, height: 844});
    await app.waitForScene('ChooseCharacters', 30000);
    await picture(app, 'tall-screen');
    await app.tap('Canvas_ChooseCharacter/Confirm');
    await app.waitForScene('ChooseGame');
  });

  await step('options in Thai, Arabic and rare ideographs are drawn once their fonts came', async () => {
    await app.page.close();
    app = await App.open(browser, url + '?log-level=debug');
    await app.waitForScene('ChooseCharacters', 30000);
    await app.tap('Canvas_ChooseCharacter/Confirm');
    await app.tap('Canvas_ChooseGame/Content/DART');
    await app.waitForScene('ChooseOpition');
    // The field takes them before any of their fonts is here.
    await makeList(app, kWorld, kWorldOptions);
    for (const file of kWorldFonts)
      await app.waitForLine(new RegExp(`text: font ${file.replace(/\./g, '\\.')} is in`), 90000);
    const fetched = app.lines.filter((l) => /text: fetching font/.test(l));
    if (fetched.length !== kWorldFonts.length) throw new Error('fonts fetched: ' + fetched.join(' | '));
    await chooseList(app, kWorld);
    await app.waitForScene('Game01', 20000);
    await sleep(1200);
    await picture(app, 'dart-scripts');
    await app.tap('shoot_button');
    await result(app, kWorldOptions, 20000);
    await picture(app, 'dart-scripts-result');
    const missing = app.lines.filter((l) =>
      /text: no glyph for|cannot load font|cannot (load|play) audio clip/.test(l));
    if (missing.length) throw new Error('drawn without a glyph: ' + missing.join(' | '));
  });
} catch (e) {
  await walk.stopped(app, e);
} finally {
  await close();
  server.close();
}
process.exit(walk.finish('browser road'));
