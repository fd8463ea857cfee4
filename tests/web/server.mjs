// A static server for the built site on 127.0.0.1, for the tests and the benchmark only.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';

/** @type {Record<string, string>} */
const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

/**
 * How one path is served otherwise than from the folder, as a faulty or slow host serves it:
 * with another Content-Type, another status, another body, more headers, or only once `until`
 * has resolved.
 * @typedef {{ type?: string, status?: number, body?: Buffer | string,
 *   headers?: Record<string, string>, until?: Promise<unknown> }} Fault
 */

/**
 * Serves `root` on 127.0.0.1 at a free port, gzipped where the browser takes it and with an
 * ETag, as static hosts serve, so that a revalidation of an unchanged file gets 304 and no body;
 * `root` may be changed later (a new version of the site). Every path asked for is recorded in
 * `requests`, with each body's size in `sent`; `faults` serves paths otherwise. With `compress`
 * false every body goes as it is, as from a host that compresses nothing.
 * @param {string} root
 * @param {{ faults?: Record<string, Fault>, compress?: boolean }} [options]
 */
export async function serve(root, { faults = {}, compress = true } = {}) {
  /** @type {{ root: string, requests: string[], sent: { path: string, bytes: number }[] }} */
  const state = { root, requests: [], sent: [] };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url ?? '/', 'http://127.0.0.1').pathname);
    state.requests.push(path);
    const file = normalize(join(state.root, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(normalize(state.root))) {
      response.writeHead(403).end();
      return;
    }
    const fault = faults[path];
    await fault?.until;
    if (fault?.status) {
      response.writeHead(fault.status, { 'Content-Type': 'text/html; charset=utf-8' })
        .end(`<h1>${fault.status}</h1>`);
      return;
    }
    try {
      const body = fault?.body === undefined ? await readFile(file) : Buffer.from(fault.body);
      const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
      const headers = {
        'Content-Type': fault?.type ?? types[extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache',
        ETag: tag,
        ...fault?.headers,
      };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      state.sent.push({ path, bytes: body.length });
      if (compress && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')
        && !file.endsWith('.png')) {
        response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', Vary: 'Accept-Encoding' });
        response.end(gzipSync(body));
        return;
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(undefined)));
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : 0;
  return {
    origin: `http://127.0.0.1:${port}`,
    state,
    close: () => new Promise((resolve) => server.close(() => resolve(undefined))),
  };
}
