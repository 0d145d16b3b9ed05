// The page in headless chromium: (a) an order-50 run with the answers given at once, from the
// click to the report in place, against setting the same final report into the report area
// (the floor), interleaved; (c) the same run pasted as one block into the order prompt, from the
// paste to the report in place, against its answers given at once, interleaved; (d) one run's
// lines appended to a 4 MB report against the same appended to an empty one; the page's load,
// from navigation to ready, with its bytes; (e) a first visit in a fresh profile and (f) a reload
// with no server, from the service worker, each to ready and through a first run, the first visit
// against one to the site without its service worker.
// Usage: node page_bench.mjs SITE_FOLDER [REPETITIONS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { generatedAnswers, spreadsheetBlock } from '../tests/generated_runs.mjs';
import { LuPage, launchChromium, serveFolder } from '../tests/page_driver.mjs';

const [site, repetitionsText = '15'] = process.argv.slice(2);
const kWorkedAnswers = ['3', '2', '1', '1', '4', '-6', '0', '-2', '7', '2', '5', '-2', '9', 'nao'];
const repetitions = Number(repetitionsText);

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const median = sorted[Math.floor(sorted.length / 2)];
  return { median, min: sorted[0], max: sorted.at(-1) };
}

// One figure for the benchmark table of docs/developing.md (scripts/bench-table.py): its median and range.
function printFigure(key, values, unit) {
  const s = summary(values);
  console.log(`figure: ${key} ${s.median.toPrecision(4)} ${s.min.toPrecision(4)} ${s.max.toPrecision(4)} ${unit}`);
}

// Round by round, ours against theirs.
const ratios = (ours, theirs) => ours.map((value, i) => value / theirs[i]);

const format = (s, unit) => `median ${s.median.toFixed(2)} ${unit} (min ${s.min.toFixed(2)}, max ${s.max.toFixed(2)})`;

// Prompts answered from the list as the run asks, without showing the dialog, while
// window.luAnswersAtOnce is true; the page's own dialog otherwise.
async function answerAtOnce(lu, answers) {
  await lu.page.evaluate((answers) => {
    let next = 0;
    const shown = window.luPage.inputBox;
    window.luAnswersAtOnce = true;
    window.luPage.inputBox = async (...prompt) => {
      if (!window.luAnswersAtOnce) return shown(...prompt);
      return { text: next < answers.length ? answers[next++] : '', kind: window.luNames.AnswerKind.typed };
    };
    window.luRestartAnswers = () => { next = 0; };
  }, answers);
}

// Starts the timing at `startEvent` (of the page's document, 'click' by default), then waits for
// the run's end and its report laid out; the result as window.luTimedRun.
function timeToRunEnd(startEvent) {
  const memo = document.getElementById('Memo1');
  document.getElementById('Button1').click();
  window.luTimedRun = new Promise((resolve) => {
    let start = 0;
    document.addEventListener(startEvent, () => { start = performance.now(); }, { capture: true, once: true });
    const observer = new MutationObserver(async () => {
      if (memo.getAttribute('aria-busy') !== 'false') return;
      observer.disconnect();
      await new Promise(requestAnimationFrame);
      void memo.scrollHeight;  // the report laid out, at the end, for the next frame
      resolve({ ms: performance.now() - start, report: window.luReportText() });
    });
    observer.observe(memo, { attributes: true, attributeFilter: ['aria-busy'] });
  });
}

async function timeRun(lu) {
  await lu.page.evaluate(() => {
    window.luAnswersAtOnce = true;
    window.luRestartAnswers();
  });
  await lu.page.evaluate(timeToRunEnd, 'click');
  await lu.page.evaluate(() => document.getElementById('Button2').click());
  return lu.page.evaluate(() => window.luTimedRun);
}

// The whole run pasted as one block into the order prompt with Ctrl+V, timed from the paste.
async function timePastedRun(lu, block) {
  await lu.page.evaluate(() => { window.luAnswersAtOnce = false; });
  await lu.page.evaluate(timeToRunEnd, 'paste');
  await lu.clickExecutar();
  await lu.paste(block);
  return lu.page.evaluate(() => window.luTimedRun);
}

// The final report put into the empty report area at once, by one append of all its lines.
async function timeFloor(lu, report) {
  return lu.page.evaluate(async (report) => {
    const memo = document.getElementById('Memo1');
    document.getElementById('Button1').click();
    void memo.scrollHeight;
    const start = performance.now();
    window.luPage.addLines(report);
    await new Promise(requestAnimationFrame);
    await new Promise(requestAnimationFrame);  // the view moved to the end in the frame before
    void memo.scrollHeight;
    return performance.now() - start;
  }, report);
}

// One run's lines appended through the page's addLines to a report already holding `before`
// characters (the run's report repeated, appended a few lines at a time as a run does, the focus
// on Executar), timed to the report laid out with the view at its end.
async function timeAppend(lu, lines, before) {
  return lu.page.evaluate(async (lines, before) => {
    const memo = document.getElementById('Memo1');
    document.getElementById('Button1').click();
    document.getElementById('Button2').focus();
    const pieces = lines.match(/(?:[^\n]*\n){1,3}/g);
    for (let held = 0, i = 0; held < before; i = (i + 1) % pieces.length) {
      window.luPage.addLines(pieces[i]);
      held += pieces[i].length;
    }
    await new Promise(requestAnimationFrame);
    await new Promise(requestAnimationFrame);
    const start = performance.now();
    window.luPage.addLines(lines);
    await new Promise(requestAnimationFrame);
    await new Promise(requestAnimationFrame);  // the view moved to the end in the frame before
    void memo.scrollHeight;
    return performance.now() - start;
  }, lines, before);
}

// A first visit in a fresh profile to the site as it was before it had a service worker (a copy
// without one): navigation to ready.
async function timeFirstVisitWithoutWorker(browser, site) {
  const context = await browser.createBrowserContext();
  const server = await serveFolder(site);
  try {
    const lu = await LuPage.open(context, server.url);
    return await readyTime(lu);
  } finally {
    server.close();
    await context.close();
  }
}

function readyTime(lu) {
  return lu.page.evaluate(() => performance.getEntriesByName('lu-ready')[0].startTime);
}

async function timeLoad(browser, url) {
  const lu = await LuPage.open(browser, url);
  const load = await lu.page.evaluate(() => {
    const ready = performance.getEntriesByName('lu-ready')[0].startTime;
    const entries = [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')];
    const files = entries.map((e) => [new URL(e.name).pathname, e.encodedBodySize]);
    return { ready, files };
  });
  await lu.page.close();
  return load;
}

// A first visit in a fresh profile (its own server, so nothing is cached): navigation to ready,
// the first run, and the bytes sent once the service worker has cached the page; then, with the
// server gone, a reload served by the service worker: navigation to ready and the first run.
async function timeFirstVisitAndOffline(browser, site, answers) {
  const context = await browser.createBrowserContext();
  const server = await serveFolder(site);
  try {
    const lu = await LuPage.open(context, server.url);
    const visit = { ready: await readyTime(lu) };
    await answerAtOnce(lu, answers);
    visit.run = (await timeRun(lu)).ms;
    await lu.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    visit.bytes = server.bytesSent();
    server.close();
    await lu.page.reload();
    await lu.page.waitForSelector('html[data-ready="true"]');
    const offline = { ready: await readyTime(lu) };
    await answerAtOnce(lu, answers);
    offline.run = (await timeRun(lu)).ms;
    return { visit, offline };
  } finally {
    server.close();
    await context.close();
  }
}

const server = await serveFolder(site);
const browser = await launchChromium('en-US');
try {
  const lu = await LuPage.open(browser, server.url);
  const answers = generatedAnswers(50, 20);
  await answerAtOnce(lu, answers);
  const first = await timeRun(lu);  // warm-up
  const runs = [];
  const floors = [];
  for (let i = 0; i < repetitions; ++i) {
    const run = await timeRun(lu);
    if (run.report !== first.report) throw new Error('the report changed between runs');
    runs.push(run.ms);
    floors.push(await timeFloor(lu, first.report));
  }
  const runSummary = summary(runs);
  const floorSummary = summary(floors);
  console.log(`(a) order-50 run, click to report in place (${first.report.length} characters):`);
  console.log(`    run   ${format(runSummary, 'ms')}`);
  console.log(`    floor ${format(floorSummary, 'ms')}`);
  console.log(`    ratio of medians ${(runSummary.median / floorSummary.median).toFixed(2)}`);
  printFigure('page-run-floor', ratios(runs, floors), 'x');

  // The same run pasted as one block, against its answers given at once, interleaved.
  const block = spreadsheetBlock(answers);
  const pasted = [];
  const atOnce = [];
  for (let i = 0; i < repetitions; ++i) {
    const run = await timePastedRun(lu, block);
    if (run.report !== first.report) throw new Error('the pasted block gave another report');
    pasted.push(run.ms);
    atOnce.push((await timeRun(lu)).ms);
  }
  const pastedSummary = summary(pasted);
  const atOnceSummary = summary(atOnce);
  console.log(`(c) order-50 block pasted into the order prompt, paste to report in place (${block.length} characters):`);
  console.log(`    pasted           ${format(pastedSummary, 'ms')}`);
  console.log(`    answers at once  ${format(atOnceSummary, 'ms')}`);
  console.log(`    ratio of medians ${(pastedSummary.median / atOnceSummary.median).toFixed(2)}`);
  printFigure('page-block-paste', ratios(pasted, atOnce), 'x');

  // (d) a large report against an empty one, interleaved.
  const large = 4 * 1024 * 1024;
  const toEmpty = [];
  const toLarge = [];
  for (let i = 0; i < repetitions; ++i) {
    toEmpty.push(await timeAppend(lu, first.report, 0));
    toLarge.push(await timeAppend(lu, first.report, large));
  }
  const emptySummary = summary(toEmpty);
  const largeSummary = summary(toLarge);
  console.log(`(d) one run's lines (${first.report.length} characters) appended, to the report laid out, ${repetitions} rounds:`);
  console.log(`    to an empty report ${format(emptySummary, 'ms')}`);
  console.log(`    to a 4 MB report   ${format(largeSummary, 'ms')}`);
  console.log(`    ratio of medians ${(largeSummary.median / emptySummary.median).toFixed(2)}`);
  printFigure('page-append-4mb', ratios(toLarge, toEmpty), 'x');
  await lu.page.close();

  const loads = [];
  let files = [];
  for (let i = 0; i < repetitions; ++i) {
    const load = await timeLoad(browser, server.url);
    loads.push(load.ready);
    files = load.files;
  }
  const total = files.reduce((sum, [, bytes]) => sum + bytes, 0);
  console.log(`page load, navigation to ready: ${format(summary(loads), 'ms')}`);
  console.log(`    ${total} bytes: ${files.map(([name, bytes]) => `${name} ${bytes}`).join(', ')}`);
  printFigure('page-load', loads, 'ms');

  const withoutWorker = fs.mkdtempSync(path.join(os.tmpdir(), 'lu-site-'));
  fs.cpSync(site, withoutWorker, { recursive: true });
  fs.rmSync(path.join(withoutWorker, 'sw.js'));
  const visits = [];
  const plainVisits = [];
  try {
    for (let i = 0; i < repetitions; ++i) {
      visits.push(await timeFirstVisitAndOffline(browser, site, kWorkedAnswers));
      plainVisits.push(await timeFirstVisitWithoutWorker(browser, withoutWorker));
    }
  } finally {
    fs.rmSync(withoutWorker, { recursive: true, force: true });
  }
  const of = (pick) => summary(visits.map(pick));
  const plain = summary(plainVisits);
  console.log(`(e) first visit, fresh profile: navigation to ready ${format(of((v) => v.visit.ready), 'ms')}`);
  console.log(`    the same without a service worker         ${format(plain, 'ms')}`);
  console.log(`    ratio of medians ${(of((v) => v.visit.ready).median / plain.median).toFixed(2)}`);
  console.log(`    its first run (3 x 3) ${format(of((v) => v.visit.run), 'ms')}`);
  console.log(`    bytes sent, the service worker's caching included: ${format(of((v) => v.visit.bytes), 'B')}`);
  printFigure('page-first-visit-sw', ratios(visits.map((v) => v.visit.ready), plainVisits), 'x');
  printFigure('page-first-visit-bytes', visits.map((v) => v.visit.bytes), 'B');
  console.log(`(f) reload with no server, from the service worker: navigation to ready ${format(of((v) => v.offline.ready), 'ms')}`);
  console.log(`    its first run (3 x 3) ${format(of((v) => v.offline.run), 'ms')}`);
} finally {
  await browser.close();
  server.close();
}
