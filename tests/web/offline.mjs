// The browser build as an installed phone app, in one headless Chromium session: the first
// load stores the app (with its loading screen), the manifest passes Chromium's
// installability check, a lazy file is stored once fetched, a list typed online is there and
// a game plays with the server gone and the browser offline, a new deploy (this build with one file changed, named again by
// the build's own version step) is what runs after the next start, with the list kept and
// the old copy gone, and a browser without WebAssembly is told so.
//   node tests/web/offline.mjs BUILD_WEB/bin [SHOTS]
// Exit status 0 when every step passed. Screenshots go to SHOTS (default DIR/../offline-shots).
import {spawnSync} from 'node:child_process';
import {appendFileSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync}
  from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {App, Walk, chooseList, launch, makeList, result, serveBuild, showList, sleep, stopServer,
  swipeTutorial}
  from './driver.mjs';

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node tests/web/offline.mjs BUILD_WEB/bin [SHOTS]');
  process.exit(2);
}
const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const shots = process.argv[3] || join(dir, '..', 'offline-shots');

const kList = '早餐';
const kOptions = ['蛋餅', '飯糰', '燒餅'];
const kPhone = {width: 390, height: 844, scale: 3};

const walk = new Walk(shots);
const step = (name, fn) => walk.step(name, fn);
const picture = (app, name) => walk.picture(app, name);

// From a start that skipped the tutorial, through the mascot and the dart to the list.
async function openList(app) {
  await app.waitForScene('ChooseCharacters', 30000);
  await app.tap('Canvas_ChooseCharacter/Confirm');
  await app.tap('Canvas_ChooseGame/Content/DART');
  await app.waitForScene('ChooseOpition');
  await chooseList(app, kList);
  await app.waitForScene('Game01', 20000);
}

const builtVersion = (bin) =>
  /<meta name="dilly-version" content="([0-9a-f]+)">/.exec(readFileSync(join(bin, 'index.html'), 'utf8'))[1];

// The version lines the page logged from index on.
const versions = (app, from = 0) =>
  app.lines.slice(from).map((l) => /^dilly: version ([0-9a-f]+)$/.exec(l)).filter(Boolean).map((m) => m[1]);

// A deploy: a copy of from with change made to it, its shell written again by the build's
// own step, which names it by its files.
function deployOf(from, change) {
  const to = mkdtempSync(join(tmpdir(), 'dilly-deploy-'));
  cpSync(from, to, {recursive: true});
  change(to);
  const run = spawnSync('cmake', [`-DBIN=${to}`, `-DWEB=${join(repo, 'web')}`, '-P',
    join(repo, 'cmake', 'WebShell.cmake')], {encoding: 'utf8'});
  const m = /web: version ([0-9a-f]+)/.exec(run.stdout + run.stderr);
  if (run.status !== 0 || !m) throw new Error('the version step failed: ' + run.stderr);
  if (m[1] !== builtVersion(to)) throw new Error(`the step said ${m[1]}, the page has ${builtVersion(to)}`);
  return {dir: to, version: m[1]};
}

// A file fetched at run time, as the app fetches its lazy ones, through the page.
const kLazy = 'lazy/probe.txt';
const kLazyText = 'fetched when needed';
const fetchLazy = (app) => app.page.evaluate(async (path) => (await fetch(path)).text(), kLazy);
const lazyStored = (app) => app.page.evaluate(async (path) =>
  !!(await caches.match(new URL(path, location.href).href)), kLazy);

// This build with a lazy file, then the next deploy: that with one file changed.
const built = deployOf(dir, (to) => {
  mkdirSync(join(to, 'lazy'), {recursive: true});  // the build may have lazy files already
  writeFileSync(join(to, kLazy), kLazyText);
});
const first = built.version;
const deploy = deployOf(built.dir, (to) => appendFileSync(join(to, 'icons', 'icon-512.png'), 'the next deploy'));
let {server, port, url} = await serveBuild(built.dir);
const {browser, close} = await launch();
let app;
try {
  await step('the first load shows the loading screen, stores the app and starts it', async () => {
    app = await App.open(browser, url, {...kPhone, loaded: async (a) => {
      await a.waitForLine(/dilly: loading [1-9]/, 30000);
      await picture(a, 'loading');
    }});
    const progress = app.lines.map((l) => /^dilly: loading (\d+)%$/.exec(l)).filter(Boolean).map((m) => +m[1]);
    if (!progress.some((p) => p > 0 && p < 100) || progress[progress.length - 1] !== 100) {
      throw new Error('the loading screen did not go from 0 to 100: ' + progress.join(' '));
    }
    if (versions(app).join() !== first) throw new Error(`versions ${versions(app)}, built ${first}`);
    if (readFileSync(join(built.dir, 'sw.js'), 'utf8').includes(kLazy)) throw new Error(`${kLazy} is precached`);
    await app.waitForScene('TEACH', 30000);
  });

  await step('Chromium finds the page installable', async () => {
    const cdp = await app.page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    if (manifest.errors.length) throw new Error('manifest: ' + JSON.stringify(manifest.errors));
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length) throw new Error(JSON.stringify(installabilityErrors));
    await cdp.detach();
  });

  await step('a list is typed on a phone-sized screen', async () => {
    await swipeTutorial(app);
    await app.tap('Canvas_ChooseCharacter/Confirm');
    await app.waitForScene('ChooseGame');
    await picture(app, 'phone-game-choice');
    await app.tap('Canvas_ChooseGame/Content/DART');
    await app.waitForScene('ChooseOpition');
    await makeList(app, kList, kOptions);
    await showList(app, kList);
    await picture(app, 'phone-chooser');
  });

  await step('a lazy file is stored only once fetched', async () => {
    if (await lazyStored(app)) throw new Error(`${kLazy} was stored before it was fetched`);
    if ((await fetchLazy(app)) !== kLazyText) throw new Error(`${kLazy} fetched wrong`);
    if (!(await lazyStored(app))) throw new Error(`${kLazy} was not stored when fetched`);
  });

  await step('offline, with the server gone, the app opens, has the list and plays', async () => {
    await stopServer(server);
    await app.page.setOfflineMode(true);
    app.lines.length = 0;
    await app.page.reload({waitUntil: 'domcontentloaded'});
    await app.waitForLine(/\[info\]/, 60000);
    await openList(app);
    await sleep(1200);
    await app.tap('shoot_button');
    await result(app, kOptions, 20000);
    await picture(app, 'offline-dart-result');
    if (versions(app).join() !== first) throw new Error(`offline ran ${versions(app)}, not ${first}`);
    if ((await fetchLazy(app)) !== kLazyText) throw new Error(`${kLazy} is not there offline`);
  });

  await step('a new deploy runs after the next start, the list kept, the old copy gone', async () => {
    if (deploy.version === first) throw new Error('the changed build got the same version');
    ({server} = await serveBuild(deploy.dir, port));
    await app.page.setOfflineMode(false);
    app.lines.length = 0;
    await app.page.reload({waitUntil: 'domcontentloaded'});
    await app.waitForLine(/^dilly: version /, 60000);
    await app.waitForLine(/\[info\]/, 60000);
    if (versions(app).join() !== deploy.version) {
      throw new Error(`started ${versions(app)}, the deploy is ${deploy.version}`);
    }
    await openList(app);
    const caches = await app.page.evaluate(() => caches.keys());
    if (caches.join() !== `dilly-${deploy.version}`) throw new Error('caches: ' + caches.join());
  });

  await step('a browser without WebAssembly says what it lacks, in Chinese and English', async () => {
    await app.page.close();
    const page = await browser.newPage();
    await page.setViewport({width: kPhone.width, height: kPhone.height, deviceScaleFactor: kPhone.scale,
      isMobile: true, hasTouch: true});
    app = new App(page, page.viewport());
    await page.evaluateOnNewDocument(() => {
      delete globalThis.WebAssembly;
    });
    await page.goto(url);
    const said = await app.waitForLine(/dilly: this browser lacks/, 10000);
    if (!/WebAssembly/.test(said)) throw new Error(said);
    const text = await page.$eval('#unsupported', (e) => e.innerText);
    if (!/缺少 WebAssembly/.test(text) || !/lacks WebAssembly/.test(text)) throw new Error(text);
    await picture(app, 'no-webassembly');
    await sleep(1000);
    if (app.lines.some((l) => /\[info\]/.test(l))) throw new Error('the app started anyway');
  });
} catch (e) {
  await walk.stopped(app, e);
} finally {
  await close();
  await stopServer(server);
  for (const d of [built, deploy]) rmSync(d.dir, {recursive: true, force: true});
}
process.exit(walk.finish('browser offline and updates'));
