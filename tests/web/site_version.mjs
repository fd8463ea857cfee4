// The site names the release it was built for where a user finds it, the banner's title (its
// tooltip), and its service worker keeps its files under a cache named after it.
//     node --test site_version.mjs SITE RELEASE
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

const [site, release] = process.argv.slice(2);

test('the banner and the worker name the release', () => {
  const page = readFileSync(join(site, 'index.html'), 'utf8');
  const banners = [...page.matchAll(/<img [^>]*src="banner.svg"[^>]*>/g)].map((found) => found[0]);
  assert.equal(banners.length, 1, 'one banner');
  assert.match(banners[0], new RegExp(` title="Vornalt ${release.replaceAll('.', '\\.')}"`));

  // The worker run as a browser would run it, up to the cache it opens when it installs.
  /** @type {Record<string, (event: object) => void>} */
  const listeners = {};
  /** @type {string[]} */
  const opened = [];
  const self = { addEventListener: (/** @type {string} */ type, /** @type {any} */ listener) => {
    listeners[type] = listener;
  } };
  const caches = { open: (/** @type {string} */ name) => {
    opened.push(name);
    return Promise.resolve({ addAll: () => Promise.resolve() });
  } };
  class Request { constructor(/** @type {string} */ url) { this.url = url; } }
  vm.runInNewContext(readFileSync(join(site, 'sw.js'), 'utf8'), { self, caches, Request });
  listeners.install({ waitUntil: () => {} });
  assert.equal(opened.length, 1);
  assert.match(opened[0], new RegExp(`^vornalt-${release.replaceAll('.', '\\.')}-[0-9a-f]{16}$`));
});
