// "Ver matrizes" on the page in a real headless chromium, operated from outside: after the
// README's worked example and after Hilbert 3 (refused), its tables as assistive technology sees
// them, a table's Copiar and Copiar tudo read from the clipboard and compared with what
// lu-console --explain writes for the same answers. LU_SITE names the built page's folder and
// LU_CONSOLE the native lu-console.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { after, before, test } from 'node:test';

import { LuPage, launchChromium, serveFolder } from './page_driver.mjs';

const site = process.env.LU_SITE;
const luConsole = process.env.LU_CONSOLE;
assert.ok(site && luConsole, 'LU_SITE and LU_CONSOLE must name the page folder and lu-console');

const kWorked = ['3', '2', '1', '1', '4', '-6', '0', '-2', '7', '2', '5', '-2', '9', 'nao'];
const kHilbert3 = ['3', '1', '0.5', '0.333333333333333333', '0.5', '0.333333333333333333', '0.25',
                   '0.333333333333333333', '0.25', '0.2'];

let server;
let browser;
before(async () => {
  server = await serveFolder(site);
  browser = await launchChromium('en-US');
});
after(async () => {
  await browser.close();
  server.close();
});

function explained(answers) {
  const result = spawnSync(luConsole, ['--decimal-separator', '.', '--explain'],
                           { input: answers.join('\n') + '\n', encoding: 'utf8' });
  return result.stderr;
}

// The open view's tables as the accessibility tree has them: each table's name and its cells'.
async function accessibleTables(lu) {
  const tree = await lu.page.accessibility.snapshot({ interestingOnly: false, root: await lu.page.$('#Matrices') });
  const nodes = (node) => [node, ...(node.children ?? []).flatMap(nodes)];
  const tables = nodes(tree).filter((node) => node.role === 'table');
  return tables.map((table) => ({
    name: table.name,
    cells: nodes(table).filter((node) => node.role === 'cell').map((cell) => cell.name),
    headers: nodes(table).filter((node) => node.role === 'columnheader' || node.role === 'rowheader')
      .map((header) => header.name),
  }));
}

test('Ver matrizes shows the last run as tables and copies them as lu-console --explain writes', async () => {
  const lu = await LuPage.open(browser, server.url);
  await lu.page.browserContext().overridePermissions(server.url.slice(0, -1), ['clipboard-read', 'clipboard-sanitized-write']);
  await lu.runAnsweredInPage(kWorked);
  await lu.page.focus('#CopiarRespostas');
  await lu.press('Tab');
  assert.equal(await lu.focusedId(), 'VerMatrizes');
  await lu.press('Enter');
  await lu.page.waitForSelector('#Matrices[open]');
  assert.equal(await lu.focusedId(), 'MatricesCopyAll');

  const tables = await accessibleTables(lu);
  assert.deepEqual(tables.map((table) => table.name),
                   ['A: Matriz fornecida', 'P: ordem das linhas 2 1 3, P*A = L*U',
                    'L: fator inferior, diagonal unitaria', 'U: fator superior',
                    'b: Vetor B na Ordem Inicial (o ultimo)', 'P*b: Vetor B Reordenado',
                    'x: Raizes Calculadas']);
  // The empty corner above the row headers, then the cells, each named by its place.
  assert.deepEqual(tables[2].cells, ['', 'L[1,1] = 1', 'L[1,2] = 0', 'L[1,3] = 0', 'L[2,1] = 0.5',
                                     'L[2,2] = 1', 'L[2,3] = 0', 'L[3,1] = -0.5', 'L[3,2] = 1',
                                     'L[3,3] = 1']);
  assert.deepEqual(tables[6].cells, ['', 'x[1] = 1', 'x[2] = 1', 'x[3] = 2']);
  assert.deepEqual(tables[3].headers, ['1', '2', '3', '1', '2', '3']);

  await lu.page.click('#Matrices button[aria-label="Copiar U"]');
  assert.equal(await lu.clipboard(), '\t1\t2\t3\n1\t4\t-6\t0\n2\t0\t4\t1\n3\t0\t0\t1\n');
  await lu.page.focus('#MatricesCopyAll');
  await lu.press('Enter');
  assert.equal(await lu.clipboard(), explained(kWorked));
  await lu.press('Escape');
  await lu.page.waitForSelector('#Matrices:not([open])');

  await lu.runAnsweredInPage(kHilbert3);
  await lu.page.click('#VerMatrizes');
  await lu.page.waitForSelector('#Matrices[open]');
  await lu.press('Enter');
  const copied = await lu.clipboard();
  assert.equal(copied, explained(kHilbert3));
  assert.match(copied, /o pivo da coluna 3 tem modulo 0\.00555555555555553, que nao passa de 0\.01/);
  assert.match(copied, /multiplicada por 10\^1 \(10\)/);
  await lu.page.close();
});
