// A static file server for the browser build: the page, its script, wasm and data, on the
// address and port given (127.0.0.1 unless told), gzip-compressed where that helps. Used by
// scripts/web.sh and the browser test.
import {createServer} from 'node:http';
import {createReadStream, readFileSync, statSync} from 'node:fs';
import {extname, join, normalize, resolve} from 'node:path';
import {gzipSync} from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.otf': 'font/otf',
  '.ttc': 'font/collection',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// What is sent gzip-compressed to a browser that takes it: everything but pictures and sound,
// which are compressed already. Each file is compressed once per version of it.
const stored = new Set(['.png', '.ogg', '.jpg', '.webp']);
const gzipped = new Map();
function gzipOf(file, st) {
  const key = `${st.size}:${st.mtimeMs}`;
  const hit = gzipped.get(file);
  if (hit && hit.key === key) return hit.body;
  const body = gzipSync(readFileSync(file), {level: 9});
  gzipped.set(file, {key, body});
  return body;
}

// Serves root on host:port (0: any free port); resolves to the server once it listens.
export function serve(root, {host = '127.0.0.1', port = 0} = {}) {
  const base = resolve(root);
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(base, path === '/' ? 'index.html' : path));
    if (!file.startsWith(base + '/')) {
      res.writeHead(403).end();
      return;
    }
    let st;
    try {
      st = statSync(file);
      if (!st.isFile()) throw new Error('not a file');
    } catch {
      res.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': types[extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      'Vary': 'Accept-Encoding',
    };
    const gzip = !stored.has(extname(file)) &&
      /\bgzip\b/.test(String(req.headers['accept-encoding'] || ''));
    for (const [name, value] of Object.entries(headers)) res.setHeader(name, value);
    if (gzip) {
      const body = gzipOf(file, st);
      res.setHeader('Content-Encoding', 'gzip');
      res.setHeader('Content-Length', body.length);
      res.writeHead(200);
      res.end(req.method === 'HEAD' ? undefined : body);
      return;
    }
    res.setHeader('Content-Length', st.size);
    res.writeHead(200);
    if (req.method === 'HEAD') res.end();
    else createReadStream(file).pipe(res);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

// node serve.mjs DIR [--host H] [--port P]
if (import.meta.url === `file://${process.argv[1]}`) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const root = args[0];
  const host = opt('--host', '127.0.0.1');
  const server = await serve(root, {host, port: Number(opt('--port', '8080'))});
  const {port} = server.address();
  const shown = host.includes(':') ? `[${host}]` : host;
  console.log(`Dilly is served on http://${shown}:${port}/ (from ${resolve(root)}; Ctrl-C stops)`);
}
