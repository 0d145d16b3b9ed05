// What the page's browser tests (page/*.mjs, a file a test) share: a static server of the built
// page and a headless chromium, started before a file's tests and ended after them. LU_SITE names
// the built page's folder and LU_CONSOLE the native lu-console, the reference for whole reports.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';

import { LuPage, launchChromium, serveFolder } from './page_driver.mjs';

export const site = process.env.LU_SITE;
export const luConsole = process.env.LU_CONSOLE;
assert.ok(site && luConsole, 'LU_SITE and LU_CONSOLE must name the page folder and lu-console');

export const kHeading = 'Resolucao de sistemas lineares por Fatoracao LU';
export const kOrderLine = ' Forneca o numero de equacoes , tal que 0 < n < 51 ';
export const kWorked = fs.readFileSync(fileURLToPath(new URL('../../tests/golden/worked-3x3.answers', import.meta.url)),
                                       'utf8').trimEnd().split('\n');

export let server;
export let browser;
before(async () => {
  server = await serveFolder(site);
  browser = await launchChromium('en-US');
});
after(async () => {
  await browser.close();
  server.close();
});

export async function freshPage() {
  return LuPage.open(browser, server.url);
}
