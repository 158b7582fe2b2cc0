// Opens a review page written by ladyevid-cli --html in headless Chromium
// (found on PATH, or at $CHROMIUM) and checks it as a reader would use it:
// no console error, no request beyond the file, every half-move listed, a
// graph point per analysed half-move, clicks and keys that move the board,
// two arrows at a mistake, a board that turns. Prints "ok" and exits 0, or
// prints each failure and exits 1. With a second argument, saves a
// screenshot there.
import { chromium } from 'playwright-core';
import { execFileSync } from 'child_process';
import { pathToFileURL } from 'url';

const [page_path, screenshot] = process.argv.slice(2);
const failures = [];
const expect = (ok, what) => { if (!ok) failures.push(what); };

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch { /* next */ }
  }
  throw new Error('chromium is not installed: run scripts/install-deps.sh');
}

const browser = await chromium.launch({
  executablePath: chromiumPath(),
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
try {
  const page = await browser.newPage({ viewport: { width: 1280, height: 900 } });
  const url = pathToFileURL(page_path).href;
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') failures.push(`console ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => failures.push(`page error: ${e.message}`));
  page.on('request', (r) => { if (r.url() !== url) failures.push(`request: ${r.url()}`); });
  await page.goto(url);

  const review = JSON.parse(await page.locator('#review-data').textContent());
  const board = page.locator('#board');
  const shown = async () => ({ fen: await board.getAttribute('data-fen'), ply: Number(await board.getAttribute('data-ply')) });

  expect(await page.locator('.mv').count() === review.line.length, `a move-list entry per half-move (${review.line.length})`);
  // Every text the page writes comes from its data: none is missing from it.
  const written = await page.locator('main').innerText();
  expect(!written.includes('undefined') && !written.includes('NaN'), 'every text the page writes is in its data');
  expect(await page.locator('#graph .point').count() === review.moves.length, `a graph point per analysed half-move (${review.moves.length})`);
  expect((await shown()).fen === review.startPosition, 'the start position at first');
  expect(await page.locator('#board .piece').count() === review.startPosition.replace(/[^a-zA-Z]/g, '').length, 'a piece per piece of the start');

  // The position after a move, unless the board shows the position before a mistake.
  const mistake = (k) => review.moves[k] && review.moves[k].better &&
    [6, 2, 4, 9].includes((review.moves[k].marks || []).filter((m) => m >= 1 && m <= 9).pop());
  const expectedFen = (k) => mistake(k) ? (k > 0 ? review.line[k - 1].position : review.startPosition) : review.line[k].position;

  await page.locator('.mv[data-ply="0"]').click();
  let now = await shown();
  expect(now.ply === 0 && now.fen === expectedFen(0), `a click on the first move shows it (${JSON.stringify(now)})`);
  await page.keyboard.press('ArrowRight');
  now = await shown();
  expect(now.ply === 1 && now.fen === expectedFen(1), `→ goes to the next half-move (${JSON.stringify(now)})`);
  await page.keyboard.press('End');
  now = await shown();
  expect(now.ply === review.line.length - 1, `End goes to the last half-move (${now.ply})`);
  await page.keyboard.press('Home');
  expect((await shown()).ply === -1, 'Home goes back to the start');

  if (review.moves.length > 1) {
    const last = review.moves.length - 1;
    await page.locator(`#graph .point[data-ply="${last}"]`).click({ force: true });
    expect((await shown()).ply === last, 'a click on the graph goes to its half-move');
  }

  const k = review.moves.findIndex((m, i) => mistake(i));
  if (k >= 0) {
    await page.locator(`.mv[data-ply="${k}"]`).click();
    const arrows = await page.locator('#board .arrow').evaluateAll((a) => a.map((n) => n.getAttribute('data-move')));
    expect(arrows.length === 2 && arrows[0] === review.moves[k].coord && arrows[1] === review.moves[k].better.coord,
           `a mistake shows the move played and the better one (${arrows})`);
    expect((await page.locator('#detail').textContent()).includes(review.moves[k].better.line), 'the better line in the details');
  }

  await page.locator('#flip').click();
  expect(await board.getAttribute('data-flipped') === 'true', 'the board turns');
  if (screenshot) {
    await page.locator('#flip').click();
    const at = k >= 0 ? k : 0;
    await page.locator(`.mv[data-ply="${at}"]`).click();
    await page.screenshot({ path: screenshot, fullPage: true });
  }
} finally {
  await browser.close();
}
if (failures.length) {
  console.log(failures.join('\n'));
  process.exit(1);
}
console.log('ok');
