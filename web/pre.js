// One tab plays at a time: two would each load the save and write over each other's values. The
// tab holds a Web Lock for as long as it lives; a tab that finds it taken shows a plain screen
// (#elsewhere in shell.html) with a button that takes the lock over. The tab it was taken from
// stops writing at once and reloads into that screen itself.
Module.qbHoldTab = function (granted) {
  var name = 'qiburst-save';
  if (!navigator.locks) {
    err('save: this browser cannot keep a second tab from playing; play in one tab only');
    granted();
    return;
  }
  function play() {
    document.getElementById('elsewhere').hidden = true;
    granted();
    return new Promise(function () {});  // held while the page lives
  }
  function lost() {
    Module.qbTabLost = true;
    location.reload();
  }
  function elsewhere() {
    document.getElementById('elsewhere').hidden = false;
    document.getElementById('take-over').onclick = function () {
      navigator.locks.request(name, { steal: true }, play).catch(lost);
    };
  }
  // A reload's page may start while the page it replaces still lets go: it waits a moment.
  var wait = window.AbortSignal && AbortSignal.timeout ? { signal: AbortSignal.timeout(2000) }
                                                         : { ifAvailable: true };
  navigator.locks.request(name, wait, function (lock) {
    if (lock) return play();
    elsewhere();
  }).catch(function (fault) {
    if (fault && fault.name === 'TimeoutError') elsewhere();
    else lost();
  });
};

function qbHasIndexedDB() {
  try {
    return !!window.indexedDB;
  } catch (e) {
    return false;
  }
}

// The save lives in IndexedDB, under the folder SDL names for it. main() waits for this tab to
// hold the save and for its contents to be read in, so the store opens on what the last visit
// wrote. Without IndexedDB the save lives in the journal in local storage alone (see
// platform/prefs/web_storage.cpp), which the store catches up with at its start.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  addRunDependency('qb-save');
  Module.qbHoldTab(function () {
    if (!qbHasIndexedDB()) {
      Module.qbNoIndexedDB = true;
      err('save: this browser has no IndexedDB; the save is kept in local storage alone');
      removeRunDependency('qb-save');
      return;
    }
    FS.mount(IDBFS, {}, '/libsdl');
    FS.syncfs(true, function (fault) {
      if (fault) err('save: cannot read the browser storage: ' + fault);
      removeRunDependency('qb-save');
    });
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
  var askedToKeep = false;
  // Asked at the first write, when the page has something worth keeping: a browser may clear
  // the storage of a site it was not asked to keep when space runs low.
  function askToKeep() {
    askedToKeep = true;
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(function (kept) {
      if (!kept) err('save: the browser may clear the save when its space runs low');
    }, function () {});
  }
  return function () {
    if (Module.qbTabLost) return;
    if (!askedToKeep) askToKeep();
    if (Module.qbNoIndexedDB) return;
    if (running) again = true;
    else run();
  };
})();
Module.qbPersistIdle = function () {
  return !FS.syncFSRequests;
};

// Browsers start sound only in answer to a tap or a key. SDL resumes its audio on the first
// touchstart, which Chrome does not count as one (a finger's tap counts on touchend), so a phone
// would stay silent: the sound is resumed on every tap's end too, until it runs.
(function () {
  var events = ['touchend', 'pointerup', 'click', 'keydown'];
  function resumeSound() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (audio.state === 'suspended') audio.resume();
    if (audio.state === 'running')
      events.forEach(function (e) { document.removeEventListener(e, resumeSound, true); });
  }
  events.forEach(function (e) { document.addEventListener(e, resumeSound, true); });
})();
