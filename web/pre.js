// The save lives in IndexedDB, under the folder SDL names for it. main() waits for its contents
// to be read in, so the store opens on what the last visit wrote.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('qb-save');
  FS.syncfs(true, function (fault) {
    if (fault) err('save: cannot read the browser storage: ' + fault);
    removeRunDependency('qb-save');
  });
});

// Called after each write the store acknowledged. One copy-out runs at a time; writes that come
// during it are carried by one more after it.
Module.qbPersist = (function () {
  var running = false, again = false;
  function run() {
    running = true;
    FS.syncfs(false, function (fault) {
      if (fault) err('save: cannot write the browser storage: ' + fault);
      running = false;
      Module.qbPersisted = (Module.qbPersisted || 0) + 1;
      if (again) {
        again = false;
        run();
      }
    });
  }
  return function () {
    if (running) again = true;
    else run();
  };
})();
Module.qbPersistIdle = function () {
  return !FS.syncFSRequests;
};
