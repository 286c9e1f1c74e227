// The browser build's downloads, in headless Chromium against servers on this computer: the
// sheets and banner pictures come from dilly-sheets on another origin and are stored; then,
// start after start, answers that must be failed downloads (one the browser blocks for want of
// Access-Control-Allow-Origin, ones cut off mid-way, ones over the size cap) are logged as
// such, and the app goes on with the copy it stored, which none of them replaced. Each bad
// answer is a whole, valid sheet with its own marker text: a download wrongly taken would be
// written and show that marker at the next start.
//   node tests/web/downloads.mjs BUILD_WEB/bin DILLY_SHEETS [SHOTS]
// Exit status 0 when every step passed. Screenshots go to SHOTS (default DIR/../download-shots).
import {spawn} from 'node:child_process';
import {createServer} from 'node:http';
import {copyFileSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync,
  writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';
import {App, Walk, launch, serveBuild, sleep, stopServer, swipeTutorial} from './driver.mjs';

const [dir, sheetsTool] = process.argv.slice(2);
if (!dir || !sheetsTool) {
  console.error('usage: node tests/web/downloads.mjs BUILD_WEB/bin DILLY_SHEETS [SHOTS]');
  process.exit(2);
}
const repo = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const shots = process.argv[4] || join(dir, '..', 'download-shots');
const walk = new Walk(shots);
const step = (name, fn) => walk.step(name, fn);

// The text table as shipped, with the first mascot's name changed to marker: the character
// page shows which copy of the table the app read at start.
const shipped = JSON.parse(readFileSync(join(repo, 'assets/packs/Json/text/Chinese.json'), 'utf8'));
const kNameKey = 'Character_nameLumo';
function table(marker, padding = 0) {
  const items = shipped.Items.map((row) => (row.Key === kNameKey ? {...row, Data: marker} : row));
  if (padding) items.push({Key: 'Padding', Data: 'x'.repeat(padding)});
  return JSON.stringify({Items: items});
}
const kStored = 'Lumo 雲端';
const kCap = 64 * 1024;

const work = mkdtempSync(join(tmpdir(), 'dilly-downloads-'));

// dilly-sheets on a free loopback port, stopping by itself after three minutes at most.
async function startSheets(root) {
  const child = spawn(sheetsTool, ['--root', root, '--port', '0', '--exit-after', '180'],
    {stdio: ['ignore', 'pipe', 'ignore']});
  const first = await new Promise((ok, fail) => {
    child.once('error', fail);
    child.once('exit', (code) => fail(new Error(`dilly-sheets exited (${code})`)));
    createInterface({input: child.stdout}).once('line', ok);
  });
  const m = /^listening on 127\.0\.0\.1:(\d+)$/.exec(first);
  if (!m) throw new Error('dilly-sheets said: ' + first);
  return {child, origin: `http://127.0.0.1:${m[1]}`};
}

// Answers that must be failed downloads, by the first segment of the path; the sheet
// requests of each are for one start of the app.
const cors = {'Access-Control-Allow-Origin': '*'};
const json = {'Content-Type': 'application/json; charset=utf-8'};
const bad = {
  // A whole sheet, but without the header the browser needs to hand it to the page.
  blocked: (res, body) => res.writeHead(200, {...json, 'Content-Length': body.length}).end(body),
  // The whole sheet sent, then the connection closed before the length it declared.
  'cut-length': (res, body) => {
    res.writeHead(200, {...cors, ...json, 'Content-Length': body.length + 4096});
    res.write(body, () => res.socket.destroy());
  },
  // The whole sheet in chunks, then closed without the last, empty chunk.
  'cut-chunked': (res, body) => {
    res.writeHead(200, {...cors, ...json});
    res.write(body, () => res.socket.destroy());
  },
  // Over the cap, its length declared up front.
  'big-length': (res, body) => {
    res.writeHead(200, {...cors, ...json, 'Content-Length': body.length});
    slowly(res, body);
  },
  // Over the cap, its length known only as it arrives.
  'big-chunked': (res, body) => {
    res.writeHead(200, {...cors, ...json});
    slowly(res, body);
  },
};

// A large answer arrives over a second or so, so the app refuses it while it is still coming;
// how each ended is kept: a refused one must be stopped, not read to its end.
const ends = [];
function slowly(res, body) {
  let at = 0;
  const timer = setInterval(() => {
    if (at >= body.length) res.end();
    else res.write(body.subarray(at, (at += 4096)));
  }, 20);
  res.on('close', () => {
    clearInterval(timer);
    ends.push(res.writableFinished ? 'sent whole' : 'stopped');
  });
}
const bodies = {
  blocked: Buffer.from(table('Lumo blocked')),
  'cut-length': Buffer.from(table('Lumo cut')),
  'cut-chunked': Buffer.from(table('Lumo cut')),
  'big-length': Buffer.from(table('Lumo big', 2 * kCap)),
  'big-chunked': Buffer.from(table('Lumo big', 2 * kCap)),
};

function startBad() {
  const server = createServer((req, res) => {
    const url = new URL(req.url, 'http://x');
    const kind = url.pathname.split('/')[1];
    if (kind === 'blocked' && url.pathname.endsWith('.png')) {
      // A banner picture the browser blocks.
      const png = readFileSync(join(repo, 'tools/sheets/sample/files/banner3.png'));
      res.writeHead(200, {'Content-Type': 'image/png', 'Content-Length': png.length}).end(png);
    } else if (bad[kind]) {
      bad[kind](res, bodies[kind]);
    } else {
      res.writeHead(404, cors).end();
    }
  });
  return new Promise((ok) => server.listen(0, '127.0.0.1', () => ok(server)));
}

// The build as served, with a settings file beside the page (the build's own files linked).
const site = join(work, 'site');
mkdirSync(site);
for (const name of readdirSync(dir)) symlinkSync(resolve(dir, name), join(site, name));
function settings(endpoint, extra = {}) {
  const value = {language: 'zh-TW', sheetUrl: 'local', everyTimeDownload: ['Chinese', 'Advertisement'],
    sheetMaxBytes: kCap, ...extra};
  if (endpoint) value.sheetEndpoint = endpoint;
  writeFileSync(join(site, 'settings.json'), JSON.stringify(value));
}

const sheetsRoot = join(work, 'sheets');
mkdirSync(join(sheetsRoot, 'files'), {recursive: true});
for (const name of ['banner1.png', 'banner2.png']) {
  copyFileSync(join(repo, 'tools/sheets/sample/files', name), join(sheetsRoot, 'files', name));
}
writeFileSync(join(sheetsRoot, 'Chinese.json'), table(kStored));

const sheets = await startSheets(sheetsRoot);
const badServer = await startBad();
const badOrigin = `http://127.0.0.1:${badServer.address().port}`;
const picture = (n) => `${sheets.origin}/files/banner${n}.png`;
const blockedPicture = `${badOrigin}/blocked/banner3.png`;
writeFileSync(join(sheetsRoot, 'Advertisement.json'), JSON.stringify({Items: [
  {Key: 'Banner01', ImageUrl: picture(1), Url: ''},
  {Key: 'Banner02', ImageUrl: picture(2), Url: ''},
  {Key: 'Banner03', ImageUrl: blockedPicture, Url: ''},
]}));

const {server, url} = await serveBuild(site);
const {browser, close} = await launch();
let app;

// One start of the app, in a new tab of the same profile (the data folder is kept).
async function start() {
  if (app) await app.page.close();
  app = null;
  app = await App.open(browser, url);
}

const has = (pattern) => app.lines.some((l) => pattern.test(l));
const failedLine = (sheet) => new RegExp(`sheetName=${sheet}: Error: `);
const written = (sheet) => new RegExp(`\\b${sheet}, Write File Finished`);

// The character page shows the mascot name of the table stored by the first start.
async function showsStored() {
  const s = await app.waitForScene('ChooseCharacters', 30000);
  const names = s.texts.map((t) => t.text);
  if (!names.some((t) => t.includes(kStored))) {
    throw new Error(`the stored table is not in use; texts: ${names.join(' | ')}`);
  }
}

try {
  await step('sheets from dilly-sheets are downloaded and stored, a banner picture shown', async () => {
    settings(`${sheets.origin}/exec`);
    await start();
    await app.waitForLine(/dilly: settings from settings\.json/, 5000);
    await app.waitForLine(written('Chinese'), 30000);
    await app.waitForLine(written('Advertisement'), 30000);
    await app.waitForScene('TEACH', 30000);
    await swipeTutorial(app);
    await app.waitForLine(new RegExp(`picture downloaded: ${picture(1)}`), 20000);
    // The picture the browser blocked is a failed fetch, and the others still show.
    await app.waitForLine(new RegExp(`Texture is NULL : ${blockedPicture}`), 20000);
    await sleep(1000);
    await walk.picture(app, 'banner');
  });

  await step('an answer the browser blocks is a failed download; the stored copy is used', async () => {
    settings(`${badOrigin}/blocked/exec`);
    await start();
    const line = await app.waitForLine(failedLine('Chinese'), 30000);
    console.log('  ' + line);
    if (!/: Error: no answer from \S+ \(refused, unreachable or blocked by the browser\)$/.test(line)) {
      throw new Error('not said as no answer');
    }
    await app.waitForLine(failedLine('Advertisement'), 30000);
    await showsStored();
    // The stored banner sheet still names the pictures on dilly-sheets.
    await app.waitForLine(new RegExp(`picture downloaded: ${picture(1)}`), 20000);
    if (has(written('Chinese')) || has(written('Advertisement'))) throw new Error('a blocked answer was written');
    await walk.picture(app, 'blocked');
  });

  // What the log says of each: the answer was not whole, or was too large.
  const cutOff = /: Error: the answer from \S+ broke off before its end$/;
  const tooLarge = new RegExp(`: Error: answer larger than ${kCap} bytes; refused$`);
  for (const [kind, why] of [['cut-length', cutOff], ['cut-chunked', cutOff], ['big-length', tooLarge],
    ['big-chunked', tooLarge]]) {
    await step(`${kind}: a failed download, nothing written, the stored copy kept`, async () => {
      settings(`${badOrigin}/${kind}/exec`);
      ends.length = 0;
      await start();
      const line = await app.waitForLine(failedLine('Chinese'), 30000);
      console.log('  ' + line);
      if (!why.test(line)) throw new Error(`not said as ${why}`);
      await app.waitForLine(failedLine('Advertisement'), 30000);
      if (why === tooLarge) {
        for (const end = Date.now() + 10000; ends.length < 2 && Date.now() < end;) await sleep(50);
        if (ends.join() !== 'stopped,stopped') throw new Error(`the refused answers were ${ends.join(', ')}`);
        // What the browser still had of them must not reach the app afterwards.
        await sleep(1500);
      }
      await showsStored();
      if (has(written('Chinese'))) throw new Error(`the ${kind} answer was written`);
    });
  }

  await step('the next start still reads the copy the first one stored', async () => {
    settings('');
    await start();
    await app.waitForLine(/Sheet download off/, 30000);
    await showsStored();
  });
} catch (e) {
  await walk.stopped(app, e);
} finally {
  await close();
  await stopServer(server);
  await stopServer(badServer);
  sheets.child.kill();
  rmSync(work, {recursive: true, force: true});
}
process.exit(walk.finish('downloads'));
