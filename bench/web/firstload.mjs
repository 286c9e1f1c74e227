// What a first visit costs over the wire: the page served as the README's web command serves it
// (gzip where that helps) to a fresh headless Chromium profile; every response's bytes as
// received (the DevTools protocol's encodedDataLength: body as sent plus headers), counted
// until the app has drawn its first page and the network has been quiet for two seconds.
// Prints each file, the total, and what the data package is made of by kind.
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
const {browser, close} = await launch();
const requests = new Map();
let lastActivity = Date.now();
let failed = 0;
try {
  const page = await browser.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  cdp.on('Network.requestWillBeSent', (e) => {
    requests.set(e.requestId, {url: e.request.url, bytes: 0, encoding: '', done: false});
    lastActivity = Date.now();
  });
  cdp.on('Network.responseReceived', (e) => {
    const r = requests.get(e.requestId);
    if (r) r.encoding = e.response.headers['Content-Encoding'] || e.response.headers['content-encoding'] || '';
  });
  cdp.on('Network.loadingFinished', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, {bytes: e.encodedDataLength, done: true});
    lastActivity = Date.now();
  });
  cdp.on('Network.loadingFailed', (e) => {
    const r = requests.get(e.requestId);
    if (r) Object.assign(r, {done: true, failed: e.errorText});
    ++failed;
    lastActivity = Date.now();
  });
  const app = new App(page, {width: 405, height: 720});
  await page.setViewport({width: 405, height: 720, isMobile: true, hasTouch: true});
  const start = Date.now();
  await page.goto(url);
  // The first page is drawn once the app answers F10 with its scene.
  await app.waitForLine(/\[info\]/, 120000);
  await app.screen();
  const shown = Date.now() - start;
  while (Date.now() - lastActivity < 2000 || [...requests.values()].some((r) => !r.done))
    await sleep(200);

  const rows = [...requests.values()].map((r) => ({...r, name: new URL(r.url).pathname}));
  rows.sort((a, b) => b.bytes - a.bytes);
  let total = 0;
  console.log('first load, as received (gzip where served so):');
  for (const r of rows) {
    total += r.bytes;
    console.log(`  ${mb(r.bytes)}  ${r.name}${r.encoding ? ` (${r.encoding})` : ''}${r.failed ? ` FAILED ${r.failed}` : ''}`);
  }
  console.log(`  ${mb(total)}  total, ${rows.length} requests; first page shown after ${shown} ms`);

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
  const within = total <= budget * 1e6 && failed === 0;
  console.log(`first load ${(total / 1e6).toFixed(2)} MB, budget ${budget} MB: ${within ? 'within' : 'OVER'}`);
  process.exitCode = within ? 0 : 1;
} finally {
  await close();
  server.close();
}
