// What a first visit costs over the wire: the page served as the README's web command serves it
// (gzip where that helps) to a fresh headless Chromium profile. The server counts the bytes it
// writes for every answer, headers included, whoever asked (the page or its service worker
// storing the app for offline use), until the app has drawn its first page and the server has
// been quiet for three seconds. Prints each file, the total, and what the data package is
// made of by kind.
//   node bench/web/firstload.mjs BUILD_WEB/bin [--budget MB]   (after bash scripts/web.sh --build)
import {readdirSync, readFileSync, statSync} from 'node:fs';
import {extname, join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {App, launch, serveBuild, sleep} from '../../tests/web/driver.mjs';

const dir = process.argv[2];
if (!dir) {
  console.error('usage: node bench/web/firstload.mjs BUILD_WEB/bin [--budget MB]');
  process.exit(2);
}
const budgetAt = process.argv.indexOf('--budget');
const budget = budgetAt > 0 ? Number(process.argv[budgetAt + 1]) : 15;
const mb = (n) => (n / 1e6).toFixed(2).padStart(7) + ' MB';

const {server, url} = await serveBuild(dir);
const answers = [];
let open = 0;
let lastActivity = Date.now();
// One answer at a time on a connection: what the socket wrote since the end of its previous
// answer is this answer (the server may write all of it before this listener runs).
const written = new WeakMap();
server.on('request', (req, res) => {
  const socket = req.socket;
  ++open;
  lastActivity = Date.now();
  res.on('finish', () => {
    const before = written.get(socket) || 0;
    written.set(socket, socket.bytesWritten);
    answers.push({name: new URL(req.url, 'http://x').pathname, status: res.statusCode,
      encoding: res.getHeader('Content-Encoding') || '', bytes: socket.bytesWritten - before});
    --open;
    lastActivity = Date.now();
  });
});
const {browser, close} = await launch();
try {
  const page = await browser.newPage();
  const app = new App(page, {width: 405, height: 720});
  await page.setViewport({width: 405, height: 720, isMobile: true, hasTouch: true});
  const start = Date.now();
  await page.goto(url);
  // The first page is drawn once the app answers F10 with its scene.
  await app.waitForLine(/\[info\]/, 120000);
  await app.screen();
  const shown = Date.now() - start;
  while (open > 0 || Date.now() - lastActivity < 3000) await sleep(200);

  answers.sort((a, b) => b.bytes - a.bytes);
  let total = 0;
  console.log('first visit, as sent (gzip where served so):');
  for (const a of answers) {
    total += a.bytes;
    console.log(`  ${mb(a.bytes)}  ${a.name}${a.encoding ? ` (${a.encoding})` : ''}${a.status !== 200 ? ` ${a.status}` : ''}`);
  }
  console.log(`  ${mb(total)}  total, ${answers.length} answers; first page shown after ${shown} ms`);

  // The data package by kind: each kind's files gzip-compressed together (the package is
  // compressed as one stream, so the parts add up to about its size on the wire).
  const stage = join(dir, '..', 'stage');
  const kinds = new Map();
  const walk = (d) => {
    for (const name of readdirSync(d)) {
      const p = join(d, name);
      if (statSync(p).isDirectory()) walk(p);
      else {
        const kind = extname(name) || name;
        if (!kinds.has(kind)) kinds.set(kind, []);
        kinds.get(kind).push(p);
      }
    }
  };
  try {
    walk(stage);
    console.log('the data package by kind (raw, gzip-compressed):');
    const parts = [...kinds].map(([kind, files]) => {
      const raw = Buffer.concat(files.map((f) => readFileSync(f)));
      return {kind, count: files.length, raw: raw.length, gz: gzipSync(raw, {level: 9}).length};
    });
    parts.sort((a, b) => b.gz - a.gz);
    for (const p of parts)
      console.log(`  ${mb(p.raw)} ${mb(p.gz)}  ${p.kind} (${p.count} files)`);
  } catch (e) {
    console.log(`(no staged folder beside the page to break the data package down: ${e.message})`);
  }
  const within = total <= budget * 1e6;
  console.log(`first load ${(total / 1e6).toFixed(2)} MB, budget ${budget} MB: ${within ? 'within' : 'OVER'}`);
  process.exitCode = within ? 0 : 1;
} finally {
  await close();
  server.close();
}
