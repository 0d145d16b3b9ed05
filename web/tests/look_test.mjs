// How the page looks, in a real headless chromium: on the widths of phones and tablets, in light
// and dark mode, every button's caption on one line and within the button, and every button's
// edge (or fill) told from the page at 3:1; a printed report within margins, its sheets numbered.
// LU_SITE names the built page's folder.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { generatedAnswers } from './generated_runs.mjs';
import { LuPage, launchChromium, serveFolder } from './page_driver.mjs';

const site = process.env.LU_SITE;
assert.ok(site, 'LU_SITE must name the page folder');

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

// Each shown button's faults: a caption that takes more than one line or overflows the button, an
// edge and a fill that both differ from the page's background by less than 3:1.
function buttonFaults() {
  const rgb = (text) => text.match(/[\d.]+/g).map(Number);
  const luminance = ([r, g, b]) => {
    const linear = (c) => (c / 255 <= 0.03928 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const ratio = (a, b) => {
    const [x, y] = [luminance(rgb(a)), luminance(rgb(b))];
    return (Math.max(x, y) + 0.05) / (Math.min(x, y) + 0.05);
  };
  const backgroundBehind = (e) => {
    for (e = e.parentElement; e; e = e.parentElement) {
      const color = getComputedStyle(e).backgroundColor;
      const channels = rgb(color);
      if (channels.length < 4 || channels[3] > 0) return color;
    }
    return getComputedStyle(document.documentElement).backgroundColor;
  };
  const faults = [];
  const shown = (e) => e.getClientRects().length > 0 && !e.closest('dialog:not([open])');
  for (const button of [...document.querySelectorAll('button')].filter(shown)) {
    const text = document.createRange();
    text.selectNodeContents(button);
    const lines = new Set([...text.getClientRects()].map((r) => Math.round(r.top)));
    if (lines.size !== 1) faults.push(`${button.id}: the caption takes ${lines.size} lines`);
    if (button.scrollWidth > button.clientWidth) faults.push(`${button.id}: the caption overflows`);
    const style = getComputedStyle(button);
    const behind = backgroundBehind(button);
    // A border of the browser's own (outset) is drawn by its theme, in the fill's colour.
    const solid = style.borderTopStyle === 'solid' && parseFloat(style.borderTopWidth) > 0;
    const edge = solid ? ratio(style.borderTopColor, behind) : 1;
    const fill = ratio(style.backgroundColor, behind);
    if (edge < 3 && fill < 3) faults.push(`${button.id}: edge ${edge.toFixed(2)}, fill ${fill.toFixed(2)}`);
  }
  return faults;
}

describe('the look', () => {
  for (const scheme of ['light', 'dark']) {
    for (const width of [320, 360, 390, 412, 768]) {
      test(`${width} px wide, ${scheme}: captions on one line, edges at 3:1`, async () => {
        const lu = await LuPage.open(browser, server.url, '', { width, height: 640, isMobile: true, hasTouch: true });
        await lu.page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        assert.deepEqual(await lu.page.evaluate(buttonFaults), []);
        await lu.clickExecutar();
        await lu.prompt();
        assert.deepEqual(await lu.page.evaluate(buttonFaults), [], 'with the prompt open');
        await lu.page.close();
      });
    }
  }

  // An order-12 report, several sheets of A4 long, printed to PDF as chromium prints the page.
  test('a printed report: margins all round, and each sheet numbered "N / M" at its foot', async () => {
    const lu = await LuPage.open(browser, server.url);
    const { report } = await lu.runAnsweredInPage(generatedAnswers(12, 3));
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'lu-print-'));
    try {
      const pdf = path.join(folder, 'report.pdf');
      await lu.page.pdf({ path: pdf, preferCSSPageSize: true, format: 'A4' });
      const sheets = Number(execFileSync('pdfinfo', [pdf], { encoding: 'utf8' }).match(/^Pages:\s+(\d+)/m)[1]);
      assert.ok(sheets >= 2, `${sheets} sheets`);
      const millimetre = 72 / 25.4;
      for (let sheet = 1; sheet <= sheets; ++sheet) {
        const range = ['-f', String(sheet), '-l', String(sheet)];
        const text = execFileSync('pdftotext', [...range, '-layout', pdf, '-'], { encoding: 'utf8' });
        assert.match(text.trimEnd(), new RegExp(`\\b${sheet} ?/ ?${sheets}$`), `the foot of sheet ${sheet}`);
        const html = execFileSync('pdftotext', [...range, '-bbox', pdf, '-'], { encoding: 'utf8' });
        const [width, height] = html.match(/<page width="([\d.]+)" height="([\d.]+)"/).slice(1).map(Number);
        const words = [...html.matchAll(/xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</g)]
          .map((m) => ({ box: m.slice(1, 5).map(Number), word: m[5] }));
        const foot = ({ box: [, top], word }) => top > height - 20 * millimetre && /^[\d/]+$/.test(word);
        const report = words.filter((word) => !foot(word));
        for (const { box: [left, top, right, bottom], word } of report) {
          assert.ok(left >= 14 * millimetre && right <= width - 14 * millimetre, `"${word}" at ${left}..${right}`);
          assert.ok(top >= 14 * millimetre && bottom <= height - 19 * millimetre, `"${word}" at ${top}..${bottom}`);
        }
      }
      const printed = execFileSync('pdftotext', [pdf, '-'], { encoding: 'utf8' });
      assert.ok(printed.includes(report.split('\n').at(-3).trim()), 'the report\'s last lines are printed');
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
      await lu.page.close();
    }
  });
});
