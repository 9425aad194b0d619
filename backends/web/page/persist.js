// Before the game starts: the persistent folder comes back from IndexedDB, and the settings and
// data folders the game uses live inside it.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function() {
  ENV['XDG_CONFIG_HOME'] = '/persist/config';
  ENV['XDG_DATA_HOME'] = '/persist/data';
  FS.mkdir('/persist');
  var files = Module['kilnvaleFiles'] = {busy: false, again: false, stored: 0, loaded: false};
  if (typeof indexedDB === 'undefined') return;
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('kilnvale-files');
  FS.syncfs(true, function(error) {
    // Without IndexedDB (a private window, say) the game still plays; it just forgets.
    if (error) console.warn('kilnvale: saved files could not be read: ' + error);
    files.loaded = !error;
    removeRunDependency('kilnvale-files');
  });
});
