// The offline copy of one build: its files, named by their contents, are stored when this worker
// installs and served from the store from then on; anything else goes to the network. A new
// build's worker takes over at once and drops the older copies: a page already running keeps
// the files it loaded and runs on until it is reloaded. The save (IndexedDB, local storage) is
// no business of this worker. web/publish.py writes the build's name and files in.
var CACHE = 'qiburst-@BUILD@';
var FILES = @FILES@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('qiburst-') === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  // The page's address may carry settings (?ratio=3): the stored page answers it all the same.
  var options = { ignoreSearch: request.mode === 'navigate' };
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request, options);
  }).then(function (stored) {
    return stored || fetch(request);
  }));
});
