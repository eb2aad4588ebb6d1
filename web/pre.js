// Runs before the game: its command line, the lasting save folder and the
// page's side of the test hook.
Module['arguments'] = ['--data', '/data', '--save-dir', '/save'];

// The save folder lives in IndexedDB: read back before main, written after
// every save (the game asks through tricklinePersist). A sync asked for
// while one runs is done after it, so the last save always reaches storage.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  watchSaveFolder();
  addRunDependency('restore-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saved progress could not be read: ' + err);
    removeRunDependency('restore-saves');
  });
}]);

// Each change to the file system marks the save folder touched, so the
// game looks through the folder only after a frame that wrote something
// (a look each frame was a tenth of a riding frame's work).
Module['tricklineSaveTouched'] = true;
function watchSaveFolder() {
  ['write', 'rename', 'unlink', 'rmdir', 'mkdir', 'truncate', 'ftruncate'].forEach(function (name) {
    var original = FS[name];
    FS[name] = function () {
      Module['tricklineSaveTouched'] = true;
      return original.apply(this, arguments);
    };
  });
}

Module['tricklineSyncs'] = 0;  // completed writes to storage, for the test
(function () {
  var busy = false, again = false, failed = false, retryMs = 1000;
  // True when storage holds every save made so far: none in flight, none
  // waiting, the last write not failed.
  Module['tricklineSaved'] = function () { return !busy && !again && !failed; };
  Module['tricklinePersist'] = function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      failed = !!err;
      if (err) {
        console.warn('progress could not be stored: ' + err);
        // Tried again later even if nothing else is saved; backing off so a
        // full storage does not fill the console.
        if (!again) setTimeout(persist, retryMs);
        retryMs = Math.min(retryMs * 2, 60000);
      } else {
        Module['tricklineSyncs']++;
        retryMs = 1000;
      }
      if (again) { again = false; persist(); }
    });
  };
})();

// Sound may start only within a user's gesture, and the start of a touch
// is none (its end is): every gesture tries until the audio runs.
(function () {
  var gestures = ['touchend', 'pointerup', 'click', 'keydown'];
  function resume() {
    var ctx = typeof AL !== 'undefined' && AL.currentCtx && AL.currentCtx.audioCtx;
    if (!ctx) return;
    if (ctx.state === 'running') {
      gestures.forEach(function (type) { window.removeEventListener(type, resume, true); });
      return;
    }
    ctx.resume().catch(function () {});
  }
  gestures.forEach(function (type) { window.addEventListener(type, resume, true); });
})();

// Saves kept from the browser's clearing of storage under pressure.
if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) {
  Module['tricklineStoragePersisted'] = navigator.storage.persisted()
    .then(function (kept) { return kept || navigator.storage.persist(); })
    .catch(function () { return false; });
}

// A lost WebGL context comes back only if its loss is prevented; the game
// then makes its renderer again and uploads its textures anew.
Module['tricklineGraphicsLost'] = false;
Module['tricklineGraphicsRestored'] = false;
Module['tricklineGraphicsRenewed'] = 0;  // renderers made again, for the test
if (Module['canvas']) {
  Module['canvas'].addEventListener('webglcontextlost', function (e) {
    e.preventDefault();
    Module['tricklineGraphicsLost'] = true;
  }, false);
  Module['canvas'].addEventListener('webglcontextrestored', function () {
    Module['tricklineGraphicsLost'] = false;
    Module['tricklineGraphicsRestored'] = true;
  }, false);
}

Module['tricklineOnFirstFrame'] = function () {
  Module['tricklineFirstFrameMs'] = performance.now();
  var loading = document.getElementById('loading');
  if (loading) loading.style.display = 'none';
  if (Module['tricklineFetchRest']) Module['tricklineFetchRest']();
};

// The test hook is there only when the page is opened with ?test: then a
// script text put in tricklineRequests is ridden from the level's start.
if (typeof location !== 'undefined' && /[?&]test\b/.test(location.search)) {
  Module['tricklineRequests'] = [];
  Module['tricklineReplay'] = function (scriptText) { Module['tricklineRequests'].push(scriptText); };
  // ?test&hz=120: the game takes each animation frame for 1/120 s, as on a
  // display of that rate, whatever this browser's own rate is.
  var hz = /[?&]hz=(\d+)/.exec(location.search);
  if (hz) Module['tricklineFrameClockHz'] = parseInt(hz[1], 10);
}
