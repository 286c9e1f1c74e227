// Drives the browser build in headless Chromium as a phone user would: touches through
// page.touchscreen, text through the keyboard. What the app shows is read from its console
// lines (F10 makes it log its scene, texts and touch targets), never by running script in
// the page, which would count as a user gesture.
import {execFileSync} from 'node:child_process';
import {mkdirSync, mkdtempSync, readdirSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve} from '../../web/serve.mjs';

export const kWidth = 720;
export const kHeight = 1280;

// A run of named steps, each printed ok or FAILED, with numbered screenshots in shots. The
// folder is emptied of an earlier run's pictures first: a failure's would pass for this one's.
export class Walk {
  constructor(shots) {
    this.shots = resolve(shots);
    this.passed = 0;
    this.failed = 0;
    this.shot = 0;
    mkdirSync(this.shots, {recursive: true});
    for (const name of readdirSync(this.shots)) {
      if (/^\d\d-.*\.png$/.test(name)) rmSync(join(this.shots, name));
    }
  }

  async step(name, fn) {
    try {
      await fn();
      ++this.passed;
      console.log(`ok - ${name}`);
    } catch (e) {
      ++this.failed;
      console.log(`FAILED - ${name}: ${e.message}`);
      throw e;
    }
  }

  async picture(app, name) {
    await app.screenshot(join(this.shots, `${String(++this.shot).padStart(2, '0')}-${name}.png`));
  }

  // After a step threw: a picture of app, if it is still there, and its last console lines.
  async stopped(app, e) {
    if (app) {
      try {
        await this.picture(app, 'failure');
      } catch {
        // the page is gone
      }
      console.log('last console lines:\n' + app.lines.filter((l) => !/screen: /.test(l)).slice(-25).join('\n'));
    }
    if (!this.failed) {
      ++this.failed;
      console.log(`FAILED - ${e.message}`);
    }
  }

  // Prints the summary; the exit status for it.
  finish(title) {
    console.log(`${title}: screenshots in ${this.shots}`);
    console.log(`${this.passed} passed, ${this.failed} failed`);
    return this.failed ? 1 : 0;
  }
}

// Debian's chromium, found on PATH (DILLY_CHROMIUM names another).
export function findChromium() {
  const named = process.env.DILLY_CHROMIUM;
  if (named) return named;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('no chromium on PATH (bash scripts/web.sh installs Debian\'s)');
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'dilly-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    `--user-data-dir=${profile}`];
  // Chromium will not start as root with its sandbox; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: findChromium(), headless: true,
    args, ignoreDefaultArgs: ['--enable-automation']});
  return {browser, close: async () => {
    await browser.close();
    rmSync(profile, {recursive: true, force: true});
  }};
}

// Serves dir on a free port, or on port (the same origin again, as a new deploy would be).
export async function serveBuild(dir, port = 0) {
  const server = await serve(dir, {port});
  return {server, port: server.address().port, url: `http://127.0.0.1:${server.address().port}/`};
}

// Stops a server for good: open connections too, so the page finds nothing there.
export function stopServer(server) {
  return new Promise((ok) => {
    server.close(() => ok());
    server.closeAllConnections();
  });
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

// One tab of the app on a phone-sized screen.
export class App {
  constructor(page, viewport) {
    this.page = page;
    this.viewport = viewport;
    this.lines = [];
    this.errors = [];
    page.on('console', (m) => this.lines.push(m.text()));
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  // loaded, when given, runs as soon as the page's document is in (the loading screen).
  static async open(browser, url, {width = 405, height = 720, scale = 1, loaded} = {}) {
    const page = await browser.newPage();
    const viewport = {width, height, isMobile: true, hasTouch: true, deviceScaleFactor: scale};
    await page.setViewport(viewport);
    const app = new App(page, viewport);
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    if (loaded) await loaded(app);
    await app.waitForLine(/screen: |\[info\]/, 60000);
    return app;
  }

  // The first console line from index on that matches, waiting up to ms.
  async waitForLine(pattern, ms = 10000, from = 0) {
    const end = Date.now() + ms;
    for (;;) {
      for (let i = from; i < this.lines.length; ++i) if (pattern.test(this.lines[i])) return this.lines[i];
      this.check();
      if (Date.now() > end) throw new Error(`no console line like ${pattern} in ${ms} ms; last lines:\n` +
        this.lines.slice(-15).join('\n'));
      await sleep(50);
    }
  }

  // A crash or an error the page reported fails the run at once.
  check() {
    if (this.errors.length) throw new Error('the page failed: ' + this.errors.join('; '));
    const fatal = this.lines.find((l) => /dilly: aborted|Aborted\(|RuntimeError/.test(l));
    if (fatal) throw new Error('the app stopped: ' + fatal);
  }

  // What the app shows now: {scene, texts: [{text, x, y}], targets: [{path, x, y}]}.
  async screen() {
    const from = this.lines.length;
    await this.page.keyboard.press('F10');
    await this.waitForLine(/screen: end/, 10000, from);
    const out = {scene: '', texts: [], targets: []};
    let i = from;
    while (!/screen: scene /.test(this.lines[i])) ++i;
    for (; !/screen: end/.test(this.lines[i]); ++i) {
      const line = this.lines[i];
      let m;
      if ((m = /screen: scene (.*)$/.exec(line))) out.scene = m[1];
      else if ((m = /screen: text (-?[\d.]+) (-?[\d.]+) (.*)$/.exec(line)))
        out.texts.push({x: +m[1], y: +m[2], text: m[3]});
      else if ((m = /screen: target (-?[\d.]+) (-?[\d.]+) (.*)$/.exec(line)))
        out.targets.push({x: +m[1], y: +m[2], path: m[3]});
    }
    return out;
  }

  // Waits until the screen passes test (a function of the screen), up to ms.
  async waitFor(what, test, ms = 15000) {
    const end = Date.now() + ms;
    let last;
    for (;;) {
      last = await this.screen();
      if (test(last)) return last;
      if (Date.now() > end) {
        throw new Error(`waited ${ms} ms for ${what}; scene ${last.scene}, texts: ` +
          last.texts.map((t) => t.text).join(' | '));
      }
      await sleep(150);
    }
  }

  waitForScene(name, ms) {
    return this.waitFor(`scene ${name}`, (s) => s.scene === name, ms);
  }

  waitForText(text, ms) {
    return this.waitFor(`text "${text}"`, (s) => s.texts.some((t) => t.text.includes(text)), ms);
  }

  // A point of the 720 x 1280 screen (y up) in the page: letterboxed as the app draws it.
  toPage(x, y) {
    const {width, height} = this.viewport;
    const s = Math.min(width / kWidth, height / kHeight);
    const ox = (width - kWidth * s) / 2;
    const oy = (height - kHeight * s) / 2;
    return {x: ox + x * s, y: oy + (kHeight - y) * s};
  }

  // The touch target whose path ends with suffix (front-most first).
  async find(suffix, ms = 15000) {
    const ends = (p) => p === suffix || p.endsWith('/' + suffix);
    const s = await this.waitFor(`a target ${suffix}`, (s) => s.targets.some((t) => ends(t.path)), ms);
    return s.targets.find((t) => ends(t.path));
  }

  async touch(x, y) {
    const p = this.toPage(x, y);
    await this.page.touchscreen.tap(p.x, p.y);
    await sleep(120);
  }

  async tap(suffix, ms) {
    const t = await this.find(suffix, ms);
    await this.touch(t.x, t.y);
  }

  // Touches the centre of the first label that holds text.
  async tapText(text, ms) {
    const s = await this.waitForText(text, ms);
    const t = s.texts.find((t) => t.text.includes(text));
    await this.touch(t.x, t.y);
  }

  // A finger from (x, y) moved by (dx, dy) reference pixels (y up) over ms.
  async drag(x, y, dx, dy, ms = 300) {
    const from = this.toPage(x, y);
    const to = this.toPage(x + dx, y + dy);
    const steps = Math.max(2, Math.round(ms / 16));
    await this.page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= steps; ++i) {
      await sleep(ms / steps);
      await this.page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps,
        from.y + (to.y - from.y) * i / steps);
    }
    await this.page.touchscreen.touchEnd();
    await sleep(150);
  }

  // A finger held on (x, y) for ms.
  async hold(x, y, ms) {
    const p = this.toPage(x, y);
    await this.page.touchscreen.touchStart(p.x, p.y);
    await sleep(ms);
    await this.page.touchscreen.touchEnd();
    await sleep(100);
  }

  async type(text) {
    await this.page.keyboard.type(text, {delay: 30});
    await sleep(150);
  }

  async screenshot(path) {
    await this.page.screenshot({path});
  }
}

// The tutorial's pages swiped through to the mascot choice.
export async function swipeTutorial(app) {
  for (let i = 0; i < 4; ++i) {
    await app.drag(360, 640, -300, 0, 300);
    await sleep(500);
  }
  await app.waitForScene('ChooseCharacters');
}

// The result overlay of a game: the again button and one of the options on screen.
export async function result(app, options, ms) {
  await app.find('Toolbar/Again_slot/Again', ms);
  const s = await app.screen();
  const shown = options.filter((o) => s.texts.some((t) => t.text.includes(o)));
  if (!shown.length) throw new Error('no option on the result screen: ' + s.texts.map((t) => t.text).join(' | '));
}

// From a game's result through home to the game choice.
export async function toGameChoice(app) {
  await app.tap('Toolbar/Home_slot/Home');
  await app.waitForScene('ChooseCharacters', 20000);
  await app.tap('Canvas_ChooseCharacter/Confirm');
  await app.waitForScene('ChooseGame');
}

// On a chooser, scrolls to the end of the lists until the one named name is in view.
export async function showList(app, name) {
  await app.find('ChooseListPanel/AddListButton');
  for (let i = 0; i < 3; ++i) {
    const s = await app.screen();
    if (s.texts.some((t) => t.text === name && t.y > 150 && t.y < 1050)) break;
    await app.drag(360, 400, 0, 700, 400);
    await sleep(600);
  }
}

// On a chooser, the list named name, scrolled to at the end of the lists.
export async function chooseList(app, name) {
  await showList(app, name);
  await app.tapText(name);
}

// In the editor: a new list with its options, saved (beforeSave runs once they are typed).
export async function makeList(app, name, options, beforeSave) {
  await app.tap('ChooseListPanel/AddListButton');
  await app.tap('ListNameField');
  await app.type(name);
  for (let i = 0; i < options.length; ++i) await app.tap('AddOptionButton');
  for (let i = 0; i < options.length; ++i) {
    await app.tap(`OptionRow${i + 1}/Field`);
    await app.type(options[i]);
  }
  await app.waitForText(options[options.length - 1]);
  if (beforeSave) await beforeSave();
  const from = app.lines.length;
  await app.tap('Toolbar/Save');
  // Said saved only once it is in IndexedDB.
  await app.waitForLine(/the list is saved/, 15000, from);
}

export {sleep};
