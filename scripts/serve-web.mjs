// Serves build-web/ over HTTP, gzip-compressed where the browser accepts
// it: `make serve-web` (all interfaces, for a phone on the same network)
// or, for the browser test, on 127.0.0.1 only.
//   node scripts/serve-web.mjs [--dir build-web] [--host 0.0.0.0] [--port 8080]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
};
const root = resolve(option('--dir', 'build-web'));
const host = option('--host', '0.0.0.0');
const port = Number(option('--port', '8080'));

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const gzipped = new Map();  // path -> compressed bytes, made once per file version

async function body(path, accepts) {
  const info = await stat(path);
  const bytes = await readFile(path);
  if (!accepts) return { bytes, encoding: null };
  const key = `${path}:${info.mtimeMs}`;
  if (!gzipped.has(key)) gzipped.set(key, gzipSync(bytes, { level: 9 }));
  return { bytes: gzipped.get(key), encoding: 'gzip' };
}

createServer(async (req, res) => {
  const url = new URL(req.url, 'http://localhost');
  let rel;
  try {
    rel = normalize(decodeURIComponent(url.pathname)).replace(/^([/\\])+/, '');
  } catch {  // a malformed escape
    res.writeHead(400).end();
    return;
  }
  if (rel === '' || rel.endsWith('/')) rel += 'index.html';
  const path = join(root, rel);
  // Only files inside the page's folder, and none of the build's own.
  const top = rel.split(/[/\\]/)[0];
  if (!path.startsWith(root + sep) || ['cache', 'cmake', 'test-tools', 'test-shots'].includes(top)) {
    res.writeHead(404).end();
    return;
  }
  try {
    const { bytes, encoding } = await body(path, /\bgzip\b/.test(req.headers['accept-encoding'] || ''));
    const headers = { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream',
      'Content-Length': bytes.length, 'Cache-Control': 'no-cache' };
    if (encoding) headers['Content-Encoding'] = encoding;
    res.writeHead(200, headers).end(bytes);
  } catch {
    res.writeHead(404).end();
  }
}).listen(port, host, () => console.log(`serve-web: http://${host}:${port}/ serves ${root}`));
