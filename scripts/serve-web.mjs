// Serves build-web/ over HTTP, brotli- or gzip-compressed where the
// browser accepts it, with validators (ETag, Last-Modified) so a second
// fetch of an unchanged file (the service worker's install) is a 304. It listens on the loopback address unless told otherwise: `--host
// 0.0.0.0` (make serve-web HOST=0.0.0.0) opens it to the local network,
// for a phone on the same network; `--cert FILE --key FILE` serves https,
// which a phone needs for the offline copy and an install.
//   node scripts/serve-web.mjs [--dir build-web] [--host 127.0.0.1] [--port 8080] [--cache-mb 256] [--cert F --key F]
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createServer as createHttpsServer } from 'node:https';
import { readFile, stat } from 'node:fs/promises';
import { networkInterfaces } from 'node:os';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants as zlib, gzip } from 'node:zlib';

const gzipAsync = promisify(gzip);
const brotliAsync = promisify(brotliCompress);
const GZIP = (bytes) => gzipAsync(bytes, { level: 9 });
const BROTLI = (bytes) => brotliAsync(bytes, { params: {
  [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY, [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length } });

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.ogg': 'audio/ogg', '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
const HIDDEN = ['cache', 'cmake', 'test-tools', 'test-shots'];  // the build's own folders

// Compressed copies of the files served, one per file (its newest version),
// at most maxBytes in all; the least recently served go first. gzip -9
// unless another compression is given.
export class GzipCache {
  constructor(maxBytes, compress = GZIP) {
    this.maxBytes = maxBytes;
    this.compress = compress;
    this.bytes = 0;
    this.entries = new Map();  // path -> { version, gz }, oldest first
    this.pending = new Map();  // path -> { version, done } being compressed
  }

  // Settles when every compression under way has ended.
  idle() {
    return Promise.all([...this.pending.values()].map((p) => p.done));
  }

  // The compressed bytes of this version, or null (and compressed off the
  // request path, once, for the next request).
  get(path, version, bytes) {
    const entry = this.entries.get(path);
    if (entry && entry.version === version) {
      this.entries.delete(path);  // now the most recently served
      this.entries.set(path, entry);
      return entry.gz;
    }
    if (this.pending.get(path)?.version !== version) {
      const job = { version };
      job.done = this.compress(bytes)
        .then((gz) => this.#put(path, version, gz), () => {})
        .finally(() => { if (this.pending.get(path) === job) this.pending.delete(path); });
      this.pending.set(path, job);
    }
    return null;
  }

  #put(path, version, gz) {
    const old = this.entries.get(path);
    if (old) {
      this.bytes -= old.gz.length;
      this.entries.delete(path);
    }
    if (gz.length > this.maxBytes) return;  // served plain
    this.entries.set(path, { version, gz });
    this.bytes += gz.length;
    for (const [p, e] of this.entries) {
      if (this.bytes <= this.maxBytes) break;
      this.entries.delete(p);
      this.bytes -= e.gz.length;
    }
  }
}

// The file a request names inside root: { path }, or { status } when it
// names none the server shows (400 for a malformed URL, 404 outside root
// or in the build's own folders).
function fileFor(root, url) {
  let rel;
  try {
    rel = normalize(decodeURIComponent(new URL(url, 'http://localhost').pathname)).replace(/^([/\\])+/, '');
  } catch {  // an invalid URL or escape
    return { status: 400 };
  }
  if (rel === '' || rel.endsWith('/')) rel += 'index.html';
  const path = join(root, rel);
  if (!path.startsWith(root + sep) || HIDDEN.includes(rel.split(/[/\\]/)[0])) return { status: 404 };
  return { path };
}

// Whether the request's validators say its copy of this version is current.
// A copy in another encoding is the same file: a plain copy cached before
// the compressed one was ready is still good.
const VERSION_OF = (tag) => tag.trim().replace(/^W\//, '').replace(/-(br|gzip)"$/, '"');
function stillFresh(req, etag, mtime) {
  const match = req.headers['if-none-match'];
  if (match) return match.split(',').some((t) => t.trim() === '*' || VERSION_OF(t) === VERSION_OF(etag));
  const since = Date.parse(req.headers['if-modified-since'] || '');
  return !Number.isNaN(since) && Math.floor(mtime.getTime() / 1000) <= Math.floor(since / 1000);
}

// Brotli first where accepted, then gzip, each once its copy is ready and
// only when it is the smaller (Ogg and PNG barely compress).
function compressed(caches, req, path, version, bytes) {
  const accepted = req.headers['accept-encoding'] || '';
  for (const [name, cache] of [['br', caches.br], ['gzip', caches.gzip]]) {
    if (!new RegExp(`\\b${name}\\b`).test(accepted)) continue;
    const body = cache.get(path, version, bytes);
    if (body && body.length < bytes.length) return { name, body };
  }
  return null;
}

async function answer(root, caches, req, res) {
  const { path, status } = fileFor(root, req.url);
  if (status) return res.writeHead(status).end();
  let info, bytes;
  try {
    info = await stat(path);
    if (!info.isFile()) throw new Error('not a file');
    bytes = await readFile(path);
  } catch {
    return res.writeHead(404).end();
  }
  const packed = compressed(caches, req, path, `${info.mtimeMs}:${info.size}`, bytes);
  const body = packed ? packed.body : bytes;
  // One tag a version and encoding: a plain and a compressed copy differ.
  const etag = `"${info.size.toString(36)}-${Math.round(info.mtimeMs).toString(36)}${packed ? '-' + packed.name : ''}"`;
  const headers = { 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding', ETag: etag,
    'Last-Modified': info.mtime.toUTCString() };
  if (stillFresh(req, etag, info.mtime)) return res.writeHead(304, headers).end();
  headers['Content-Type'] = TYPES[extname(path)] || 'application/octet-stream';
  headers['Content-Length'] = body.length;
  if (packed) headers['Content-Encoding'] = packed.name;
  res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : body);
}

// The server, not yet listening; its caches are server.gzipCache and
// server.brotliCache, each bounded by cacheBytes. With tls ({ cert, key }) it
// speaks https.
export function createWebServer({ dir = 'build-web', cacheBytes = 256 << 20, tls = null } = {}) {
  const root = resolve(dir);
  const caches = { gzip: new GzipCache(cacheBytes), br: new GzipCache(cacheBytes, BROTLI) };
  const handler = (req, res) => {
    answer(root, caches, req, res).catch(() => {
      if (!res.headersSent) res.writeHead(500);
      res.end();
    });
  };
  const server = tls ? createHttpsServer(tls, handler) : createServer(handler);
  // A request line HTTP cannot parse: 400, and the server goes on.
  server.on('clientError', (_, socket) => {
    if (socket.writable) socket.end('HTTP/1.1 400 Bad Request\r\nConnection: close\r\n\r\n');
    else socket.destroy();
  });
  server.gzipCache = caches.gzip;
  server.brotliCache = caches.br;
  server.root = root;
  return server;
}

function main(args) {
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && args[i + 1] ? args[i + 1] : fallback;
  };
  const host = option('--host', '127.0.0.1');
  const port = Number(option('--port', '8080'));
  const cacheMb = Number(option('--cache-mb', '256'));
  if (!Number.isInteger(port) || port < 0 || port > 65535 || !(cacheMb >= 0)) {
    console.error('serve-web: --port wants 0 to 65535 and --cache-mb a size in MB');
    process.exit(2);
  }
  const cert = option('--cert', ''), key = option('--key', '');
  let tls = null;
  if (cert || key) {
    try {
      tls = { cert: readFileSync(cert), key: readFileSync(key) };
    } catch (e) {
      console.error(`serve-web: --cert and --key want a certificate and its key (${e.message})`);
      process.exit(2);
    }
  }
  const server = createWebServer({ dir: option('--dir', 'build-web'), cacheBytes: cacheMb * 1024 * 1024, tls });
  const scheme = tls ? 'https' : 'http';
  server.listen(port, host, () => {
    const bound = server.address().port;
    console.log(`serve-web: ${scheme}://${host}:${bound}/ serves ${server.root}`);
    if (host === '0.0.0.0' || host === '::') {
      for (const list of Object.values(networkInterfaces()))
        for (const a of list || [])
          if (a.family === 'IPv4' && !a.internal) console.log(`serve-web: on the network, ${scheme}://${a.address}:${bound}/`);
    }
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
