// scripts/serve-web.mjs: a malformed request is answered 400 and the server
// goes on; compression never holds up a request and its cache is bounded;
// brotli is preferred where accepted; an unchanged file asked again with
// its validators is a 304; by default it listens on the loopback address only.
//   node --test tests/web/serve_web_test.mjs
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { get as httpsGet } from 'node:https';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';

import { createWebServer } from '../../scripts/serve-web.mjs';

const script = join(dirname(fileURLToPath(import.meta.url)), '../../scripts/serve-web.mjs');

function folder(files) {
  const dir = mkdtempSync(join(tmpdir(), 'serve-web-'));
  for (const [name, bytes] of Object.entries(files)) writeFileSync(join(dir, name), bytes);
  return dir;
}

async function listening(server) {
  await new Promise((r) => server.listen(0, '127.0.0.1', r));
  return server.address().port;
}

// One raw request over a socket; the whole answer the server wrote.
function raw(port, text) {
  return new Promise((resolve, reject) => {
    const socket = connect(port, '127.0.0.1', () => socket.write(text));
    let got = '';
    socket.on('data', (d) => { got += d; });
    socket.on('end', () => resolve(got));
    socket.on('error', reject);
  });
}

async function get(port, path, gzip = true) {
  const res = await fetch(`http://127.0.0.1:${port}${path}`, { headers: gzip ? { 'Accept-Encoding': 'gzip' } : {},
    decompress: false });
  return { status: res.status, encoding: res.headers.get('content-encoding'), length: Number(res.headers.get('content-length')) };
}

test('a malformed request is answered 400 and the server goes on', async () => {
  const dir = folder({ 'index.html': '<p>hi</p>' });
  const server = createWebServer({ dir });
  const port = await listening(server);
  try {
    for (const line of ['GET //[ HTTP/1.1', 'GET /%E0%A4%A HTTP/1.1', 'GET http://[::1 HTTP/1.1']) {
      const answer = await raw(port, `${line}\r\nHost: x\r\nConnection: close\r\n\r\n`);
      assert.match(answer, /^HTTP\/1\.1 400 /, line);
    }
    assert.match(await raw(port, 'NOT HTTP AT ALL\r\n\r\n'), /^HTTP\/1\.1 400 /);
    assert.equal((await get(port, '/', false)).status, 200);
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test('compression is done off the request path, once a version, in a bounded cache', async () => {
  const big = randomBytes(300 * 1024);  // barely compresses: its copy costs its size
  const dir = folder({ 'a.data': big, 'b.data': big, 'c.data': big, 'small.js': 'x'.repeat(10000) });
  const server = createWebServer({ dir, cacheBytes: 700 * 1024 });
  const cache = server.gzipCache;
  const port = await listening(server);
  try {
    // The first request is answered at once, plain; the next gets the copy.
    assert.equal((await get(port, '/small.js')).encoding, null);
    await cache.idle();
    const second = await get(port, '/small.js');
    assert.equal(second.encoding, 'gzip');
    assert.ok(second.length < 1000);
    // Ten versions of one file keep one copy; three files past the bound
    // push out the least recently served.
    for (let v = 1; v <= 10; ++v) {
      utimesSync(join(dir, 'a.data'), v, v);
      await get(port, '/a.data');
      await cache.idle();
    }
    assert.equal(cache.entries.size, 2);  // a.data and small.js
    for (const name of ['b.data', 'c.data']) {
      await get(port, `/${name}`);
      await cache.idle();
    }
    assert.ok(cache.bytes <= 700 * 1024, `${cache.bytes} bytes kept`);
    assert.ok(!cache.entries.has(join(server.root, 'a.data')));
    assert.ok(cache.entries.has(join(server.root, 'c.data')));
    const copy = cache.entries.get(join(server.root, 'c.data')).gz;
    assert.deepEqual(gunzipSync(copy), big);
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test('brotli where accepted, gzip otherwise, each its own tag', async () => {
  const text = 'trickline '.repeat(5000);
  const dir = folder({ 'index.js': text });
  const server = createWebServer({ dir });
  const port = await listening(server);
  const fetchWith = (accept) => fetch(`http://127.0.0.1:${port}/index.js`, { headers: { 'Accept-Encoding': accept } });
  try {
    await fetchWith('gzip, deflate, br');
    await Promise.all([server.brotliCache.idle(), server.gzipCache.idle()]);
    const br = await fetchWith('gzip, deflate, br');
    const gz = await fetchWith('gzip');
    assert.equal(br.headers.get('content-encoding'), 'br');
    assert.equal(gz.headers.get('content-encoding'), 'gzip');
    assert.equal(await br.text(), text);  // fetch undoes the encoding
    assert.notEqual(br.headers.get('etag'), gz.headers.get('etag'));
    // A plain copy cached before the compressed one was ready is still good.
    const plain = await fetch(`http://127.0.0.1:${port}/index.js`, { headers: { 'Accept-Encoding': 'identity' } });
    const again = await fetch(`http://127.0.0.1:${port}/index.js`,
      { headers: { 'Accept-Encoding': 'br', 'If-None-Match': plain.headers.get('etag') } });
    assert.equal(again.status, 304);
    const copy = server.brotliCache.entries.get(join(server.root, 'index.js')).gz;
    assert.equal(brotliDecompressSync(copy).toString(), text);
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test('an unchanged file asked with its validators is a 304, a changed one is sent', async () => {
  const dir = folder({ 'index.data': randomBytes(4096) });
  const server = createWebServer({ dir });
  const port = await listening(server);
  const ask = (headers) => fetch(`http://127.0.0.1:${port}/index.data`, { headers: { 'Accept-Encoding': 'identity', ...headers } });
  try {
    const first = await ask({});
    const etag = first.headers.get('etag'), modified = first.headers.get('last-modified');
    assert.ok(etag && modified, `ETag ${etag}, Last-Modified ${modified}`);
    const cases = [
      [{ 'If-None-Match': etag }, 304],
      [{ 'If-None-Match': `"other", W/${etag}` }, 304],
      [{ 'If-None-Match': '"other"' }, 200],
      [{ 'If-Modified-Since': modified }, 304],
      [{ 'If-Modified-Since': 'Thu, 01 Jan 1970 00:00:00 GMT' }, 200],
      [{ 'If-Modified-Since': 'not a date' }, 200],
    ];
    for (const [headers, status] of cases) {
      const res = await ask(headers);
      assert.equal(res.status, status, JSON.stringify(headers));
      if (status === 304) assert.equal((await res.arrayBuffer()).byteLength, 0);
    }
    writeFileSync(join(dir, 'index.data'), randomBytes(4097));
    utimesSync(join(dir, 'index.data'), new Date(), new Date(Date.now() + 5000));
    const changed = await ask({ 'If-None-Match': etag, 'If-Modified-Since': modified });
    assert.equal(changed.status, 200);
    assert.notEqual(changed.headers.get('etag'), etag);
  } finally {
    server.close();
    rmSync(dir, { recursive: true, force: true });
  }
});

test('with a certificate it serves https, and a missing one is a clear error', async (t) => {
  const dir = folder({ 'index.html': 'secure' });
  try {
    const made = spawnSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1', '-subj', '/CN=127.0.0.1',
      '-keyout', join(dir, 'key.pem'), '-out', join(dir, 'cert.pem')], { stdio: 'ignore' });
    if (made.status !== 0) return t.skip('no openssl to make a certificate');
    const child = spawn(process.execPath, [script, '--dir', dir, '--port', '0', '--cert', join(dir, 'cert.pem'),
      '--key', join(dir, 'key.pem')], { stdio: ['ignore', 'pipe', 'inherit'] });
    try {
      const line = await new Promise((r) => child.stdout.once('data', (d) => r(String(d))));
      assert.match(line, /^serve-web: https:\/\/127\.0\.0\.1:\d+\//);
      const port = Number(/:(\d+)\//.exec(line)[1]);
      const body = await new Promise((resolve, reject) => {
        httpsGet({ host: '127.0.0.1', port, path: '/', ca: readFileSync(join(dir, 'cert.pem')), servername: '127.0.0.1',
          checkServerIdentity: () => undefined }, (res) => {
          let text = '';
          res.on('data', (d) => { text += d; });
          res.on('end', () => resolve(text));
        }).on('error', reject);
      });
      assert.equal(body, 'secure');
    } finally {
      child.kill();
    }
    const bad = spawnSync(process.execPath, [script, '--dir', dir, '--port', '0', '--cert', join(dir, 'none.pem'),
      '--key', join(dir, 'key.pem')], { encoding: 'utf8' });
    assert.equal(bad.status, 2);
    assert.match(bad.stderr, /^serve-web: --cert and --key want a certificate and its key/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test('it listens on the loopback address unless told otherwise', async () => {
  const dir = folder({ 'index.html': 'x' });
  const child = spawn(process.execPath, [script, '--dir', dir, '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  try {
    const line = await new Promise((r) => child.stdout.once('data', (d) => r(String(d))));
    assert.match(line, /^serve-web: http:\/\/127\.0\.0\.1:\d+\//);
    const port = Number(/:(\d+)\//.exec(line)[1]);
    assert.equal((await get(port, '/', false)).status, 200);
  } finally {
    child.kill();
    rmSync(dir, { recursive: true, force: true });
  }
});
