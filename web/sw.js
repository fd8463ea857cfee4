// Keeps one version of the site for use with no network: every file the page needs offline (not
// the icons the browser fetches when it installs the app, nor the fallback face), fetched
// together when this worker installs, under a cache named after the version (the release, then
// a digest of the files). Each is
// revalidated with the host, so that no file of an older version kept by the HTTP cache gets in,
// and none that the page has just loaded is downloaded again. The build puts the version and
// the list of files in place of the two lines below.
const version = 'VERSION';
const files = ['FILES'];

const cacheName = `vornalt-${version}`;
// TypeScript's worker library gives self the scope of any worker.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) =>
    cache.addAll(files.map((file) => new Request(file, { cache: 'no-cache' })))));
});

// Only once no page of the older version is open does this one take over, or when a page asks
// for it, which then reloads whole from it: no page ever mixes the files of two versions.
worker.addEventListener('message', (event) => {
  if (event.data === 'skipWaiting') worker.skipWaiting();
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(names
    .filter((name) => name.startsWith('vornalt-') && name !== cacheName)
    .map((name) => caches.delete(name)))));
});

worker.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(event.request)));
});
