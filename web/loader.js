// Downloads the game's wasm and packed files with a progress bar of their bytes, then starts its
// script on them. A failed download shows what went wrong and a button to try again (what already
// arrived is kept); a browser without WebAssembly is told so. qbBuild, written beside this by
// web/publish.py, names the build's files and their sizes.
(function () {
  var build = window.qbBuild;
  var fill = document.getElementById('progress-fill');
  var bar = document.getElementById('progress');
  var text = document.getElementById('progress-text');
  var failure = document.getElementById('failure');
  var files = [build.wasm, build.data];
  var arrived = {}, loaded = {};

  function fail(message, retry) {
    document.getElementById('failure-text').textContent = message;
    document.getElementById('retry').onclick = retry;
    failure.hidden = false;
  }

  function show() {
    var got = 0, all = 0;
    files.forEach(function (file) {
      got += Math.min(loaded[file.url] || 0, file.size);
      all += file.size;
    });
    var percent = Math.floor((100 * got) / all);
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', percent);
    text.textContent = '載入中… ' + percent + '%';
  }

  // The body as it arrives; the sizes are those of the files, whatever the encoding on the wire.
  function download(file) {
    return fetch(file.url).then(function (reply) {
      if (!reply.ok) throw new Error(file.url + ': ' + reply.status);
      var reader = reply.body.getReader(), parts = [], count = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(count), at = 0;
            parts.forEach(function (part) {
              bytes.set(part, at);
              at += part.length;
            });
            return bytes.buffer;
          }
          parts.push(step.value);
          count += step.value.length;
          loaded[file.url] = count;
          show();
          return next();
        });
      }
      return next();
    });
  }

  function start() {
    Module.wasmBinary = new Uint8Array(arrived[build.wasm.url]);
    Module.getPreloadedPackage = function () { return arrived[build.data.url]; };
    Module.onAbort = function () {
      fail('遊戲發生錯誤而停止。', function () { location.reload(); });
    };
    text.textContent = '啟動中…';
    var script = document.createElement('script');
    script.src = build.js;
    script.onerror = function () {
      script.remove();
      fail('無法下載遊戲，請檢查網路連線後重試。', start);
    };
    document.body.appendChild(script);
  }

  function load() {
    failure.hidden = true;
    var missing = files.filter(function (file) { return !arrived[file.url]; });
    Promise.all(missing.map(function (file) {
      return download(file).then(function (bytes) { arrived[file.url] = bytes; }, function (fault) {
        loaded[file.url] = 0;
        throw fault;
      });
    })).then(start, function () {
      show();
      fail('無法下載遊戲，請檢查網路連線後重試。', load);
    });
  }

  if (typeof WebAssembly !== 'object' || !window.fetch || !window.ReadableStream) {
    text.textContent = '';
    fail('這個瀏覽器無法執行本遊戲（需要 WebAssembly）。請改用新版的瀏覽器。', function () {
      location.reload();
    });
    return;
  }
  show();
  load();

  // The service worker keeps the build for offline and instant later starts. It is registered
  // once the game is up, so its copying does not compete with the first download.
  window.qbStarted = function () {
    if (!navigator.serviceWorker) return;
    navigator.serviceWorker.register('sw.js').catch(function (fault) {
      console.warn('page: no offline copy: ' + fault);
    });
  };
})();
