// Runs before the game: its command line, the lasting save folder and the
// page's side of the test hook.
Module['arguments'] = ['--data', '/data', '--save-dir', '/save'];

// The save folder lives in IndexedDB: read back before main, written after
// every save (the game asks through tricklinePersist). A sync asked for
// while one runs is done after it, so the last save always reaches storage.
Module['preRun'] = (Module['preRun'] || []).concat([function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('restore-saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saved progress could not be read: ' + err);
    removeRunDependency('restore-saves');
  });
}]);

Module['tricklineSyncs'] = 0;  // completed writes to storage, for the test
(function () {
  var busy = false, again = false;
  Module['tricklinePersistPending'] = function () { return busy || again; };  // for the test
  Module['tricklinePersist'] = function persist() {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('progress could not be stored: ' + err);
      else Module['tricklineSyncs']++;
      if (again) { again = false; persist(); }
    });
  };
})();

Module['tricklineOnFirstFrame'] = function () {
  Module['tricklineFirstFrameMs'] = performance.now();
  var loading = document.getElementById('loading');
  if (loading) loading.style.display = 'none';
};

// The test hook is there only when the page is opened with ?test: then a
// script text put in tricklineRequests is ridden from the level's start.
if (typeof location !== 'undefined' && /[?&]test\b/.test(location.search)) {
  Module['tricklineRequests'] = [];
  Module['tricklineReplay'] = function (scriptText) { Module['tricklineRequests'].push(scriptText); };
}
