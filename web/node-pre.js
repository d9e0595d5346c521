// Programs under node: the process environment reaches getenv, and the wasm file is read from
// disk rather than fetched (this runtime's loader fetches whenever fetch exists).
Module['preRun'] = (Module['preRun'] || []).concat(function () {
  Object.assign(ENV, process.env);
});
if (typeof process == 'object' && typeof fetch == 'function') globalThis.fetch = undefined;
if (typeof navigator == 'undefined') globalThis.navigator = { userAgent: 'node' };
