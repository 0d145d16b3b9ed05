// Which build of the core this browser runs: lu-core-simd.wasm, with WebAssembly's vector
// instructions, where the browser has them, else lu-core.wasm. Read by the page and by its
// service worker, so that both take the same file.
'use strict';

// A module whose one function returns a vector constant: valid only where there are vectors.
const kVectorProbe = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,  // the header
  0x01, 0x05, 0x01, 0x60, 0x00, 0x01, 0x7b,  // one type: no parameters, a vector result
  0x03, 0x02, 0x01, 0x00,  // one function of that type
  0x0a, 0x16, 0x01, 0x14, 0x00, 0xfd, 0x0c,  // its body: v128.const of sixteen zero bytes, end
  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
  0x0b,
]);
const luCoreWasmFile = WebAssembly.validate(kVectorProbe) ? 'lu-core-simd.wasm' : 'lu-core.wasm';
