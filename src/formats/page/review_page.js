// The page of one review: reads the embedded review (the --json document)
// and the texts of its language, and draws the summary, the move list, the
// graph, the board and the selected move's details. Everything is made with
// DOM calls and textContent: no text of the game is ever read as markup.
"use strict";
(function () {
  const review = JSON.parse(document.getElementById("review-data").textContent);
  const texts = JSON.parse(document.getElementById("page-texts").textContent);
  const SVG = "http://www.w3.org/2000/svg";
  const SQUARE = 45;
  const ERROR_MARKS = [6, 2, 4, 9];  // ?!, ?, ??, ???
  const line = review.line || [];
  const moves = review.moves || [];
  const total = line.length;
  let ply = -1;  // the half-move shown; -1: the start
  let flipped = false;

  function el(tag, attrs, text) {
    const node = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs || {})) node.setAttribute(k, v);
    if (text !== undefined) node.textContent = text;
    return node;
  }
  function svg(tag, attrs) {
    const node = document.createElementNS(SVG, tag);
    for (const [k, v] of Object.entries(attrs || {})) node.setAttribute(k, String(v));
    return node;
  }
  function decimal(value, digits) {
    return value.toFixed(digits).replace(".", texts.decimal);
  }
  function arg(template, ...values) {
    return values.reduce((t, v, i) => t.split("%" + (i + 1)).join(v), template);
  }

  // The move's quality code (the last of its marks from 1 to 9), 0 when none.
  function quality(move) {
    let q = 0;
    for (const m of move.marks || []) if (m >= 1 && m <= 9) q = m;
    return q;
  }
  function markOf(q) { return texts.marks[String(q)] || { mark: "", name: "", colour: "" }; }
  // The missed chance: a mark beside the quality, when the opponent's mistake went unpunished.
  const MISSED = 50;
  function missed(move) { return (move.marks || []).includes(MISSED); }
  function marked(move, codes) { return codes.includes(quality(move)) || (codes.includes(MISSED) && missed(move)); }
  function sideSign(k) { return moveSide(k) === 0 ? 1 : -1; }
  function moveSide(k) { return ((review.startSide === "black" ? 1 : 0) + k) % 2; }

  // White's view, as the graph shows it: centipawns, or a mate.
  function whiteScore(k) {
    const m = moves[k];
    if (m.mate !== undefined) return { mate: sideSign(k) * m.mate };
    return { cp: sideSign(k) * m.score };
  }
  function evaluationText(s) {
    if (s.mate !== undefined) return "#" + s.mate;
    return (s.cp > 0 ? "+" : "") + decimal(s.cp / 100, 2);
  }
  function clamp(v, lo, hi) { return Math.max(lo, Math.min(hi, v)); }
  // From -1 (Black wins) to 1 (White wins), for the bar and the graph.
  function share(s) {
    if (s.mate !== undefined) return s.mate > 0 ? 1 : -1;
    return clamp(s.cp / 500, -1, 1);
  }

  // ---- the pieces: the page's symbols, each on a 45 x 45 square ----
  const PIECES = "KQRBNPkqrbnp";
  function pieceNode(letter, x, y) {
    return svg("use", { href: "#piece-" + letter, x, y, width: SQUARE, height: SQUARE, class: "piece", "data-piece": letter });
  }

  // ---- the board ----
  function squareXY(name) {
    const file = name.charCodeAt(0) - 97, rank = name.charCodeAt(1) - 49;
    const col = flipped ? 7 - file : file, row = flipped ? rank : 7 - rank;
    return [col * SQUARE, row * SQUARE];
  }
  function rows(placement) {
    const out = [];
    for (const row of placement.split("/")) {
      const cells = [];
      for (const c of row) {
        if (c >= "1" && c <= "8") for (let i = 0; i < Number(c); ++i) cells.push("");
        else cells.push(c);
      }
      out.push(cells);
    }
    return out;
  }
  function arrow(coord, colour) {
    const [x1, y1] = squareXY(coord.slice(0, 2)), [x2, y2] = squareXY(coord.slice(2, 4));
    const ax = x1 + SQUARE / 2, ay = y1 + SQUARE / 2, bx = x2 + SQUARE / 2, by = y2 + SQUARE / 2;
    const len = Math.hypot(bx - ax, by - ay);
    if (len < 1) return null;
    const ux = (bx - ax) / len, uy = (by - ay) / len, w = 4.5, head = 16, hw = 11;
    const ex = bx - ux * head, ey = by - uy * head;
    const pts = [[ax - uy * w, ay + ux * w], [ex - uy * w, ey + ux * w], [ex - uy * hw, ey + ux * hw], [bx, by],
                 [ex + uy * hw, ey - ux * hw], [ex + uy * w, ey - ux * w], [ax + uy * w, ay - ux * w]];
    return svg("polygon", { points: pts.map((p) => p.map((v) => v.toFixed(1)).join(",")).join(" "),
                            fill: colour, "fill-opacity": 0.78, class: "arrow", "data-move": coord });
  }
  function drawBoard(placement, highlight, arrows) {
    const board = document.getElementById("board");
    board.replaceChildren();
    board.setAttribute("data-fen", placement);
    board.setAttribute("data-ply", String(ply));
    board.setAttribute("data-flipped", String(flipped));
    for (let r = 0; r < 8; ++r)
      for (let f = 0; f < 8; ++f) {
        const name = String.fromCharCode(97 + f) + (r + 1);
        const [x, y] = squareXY(name);
        board.appendChild(svg("rect", { x, y, width: SQUARE, height: SQUARE, fill: (f + r) % 2 ? "#f0d9b5" : "#b58863" }));
      }
    for (const sq of highlight) {
      const [x, y] = squareXY(sq);
      board.appendChild(svg("rect", { x, y, width: SQUARE, height: SQUARE, fill: "#f6e05e", "fill-opacity": 0.55, class: "last" }));
    }
    // The files and ranks along the edges.
    for (let i = 0; i < 8; ++i) {
      const file = String.fromCharCode(97 + (flipped ? 7 - i : i)), rank = String(flipped ? i + 1 : 8 - i);
      const t1 = svg("text", { x: i * SQUARE + SQUARE - 3, y: 8 * SQUARE - 3, "font-size": 9, "text-anchor": "end", fill: "#5a4026" });
      t1.textContent = file;
      const t2 = svg("text", { x: 2, y: i * SQUARE + 10, "font-size": 9, fill: "#5a4026" });
      t2.textContent = rank;
      board.append(t1, t2);
    }
    const grid = rows(placement);
    for (let r = 0; r < 8 && r < grid.length; ++r)
      for (let f = 0; f < 8 && f < grid[r].length; ++f) {
        const letter = grid[r][f];
        if (!letter || !PIECES.includes(letter)) continue;
        const [x, y] = squareXY(String.fromCharCode(97 + f) + (8 - r));
        board.appendChild(pieceNode(letter, x, y));
      }
    for (const [coord, colour] of arrows) {
      const a = coord && coord.length >= 4 ? arrow(coord, colour) : null;
      if (a) board.appendChild(a);
    }
  }

  // The position after half-move k (-1: the start), or the last one the board reached before it.
  function positionAfter(k) {
    for (let i = k; i >= 0; --i) if (line[i] && line[i].position) return line[i].position;
    return review.startPosition;
  }

  // ---- the summary ----
  const ROWS = [[[3], "brilliant"], [[1], "good"], [[6], "dubious"], [[2], "mistake"], [[4, 9], "blunder"], [[MISSED], "missed"]];
  const walk = {};  // a side's count clicked: the next such move to go to
  function summary() {
    const table = document.getElementById("summary");
    const a = review.accuracy || {};
    const head = el("tr");
    head.append(el("th"), el("th", {}, texts.white), el("th", {}, texts.black));
    const names = el("tr");
    names.append(el("th"), el("td", {}, texts.players[0]), el("td", {}, texts.players[1]));
    table.append(head, names);
    const sides = [a.white || {}, a.black || {}];
    if ((sides[0].moves || 0) + (sides[1].moves || 0) > 0) {
      const acc = el("tr");
      acc.append(el("th", {}, texts.accuracy), ...sides.map((s) => el("td", { class: "count" }, decimal(s.accuracy, 1) + " %")));
      const loss = el("tr");
      loss.append(el("th", {}, texts.averageLoss),
                  ...sides.map((s) => el("td", { class: "count" }, decimal(Math.trunc(s.averageLoss) / 100, 2))));
      table.append(acc, loss);
      for (const [codes, key] of ROWS) {
        const tr = el("tr");
        const label = el("th");
        const mark = markOf(codes[0]);
        const sign = el("span", {}, mark.mark);
        if (mark.colour) sign.style.color = mark.colour;
        label.append(sign, " " + texts.rows[key]);
        tr.append(label);
        for (let side = 0; side < 2; ++side) {
          const count = codes.reduce((n, c) => n + ((sides[side].marks || {})[String(c)] || 0), 0);
          const td = el("td", { class: "count" });
          if (count > 0) {
            const link = el("a", { "data-side": String(side), "data-codes": codes.join(","), title: texts.nextOfKind }, String(count));
            link.addEventListener("click", () => goToNextOf(side, codes));
            td.append(link);
          } else td.textContent = "0";
          tr.append(td);
        }
        table.append(tr);
      }
    }
    const book = [0, 0];
    moves.forEach((m, k) => { if (m.book) book[moveSide(k)] += 1; });
    const bookRow = el("tr");
    bookRow.append(el("th", {}, texts.book), el("td", { class: "count" }, String(book[0])), el("td", { class: "count" }, String(book[1])));
    table.append(bookRow);
    if (moves.length < total) document.getElementById("partial").textContent = arg(texts.partial, moves.length, total);
  }
  function goToNextOf(side, codes) {
    const key = side + ":" + codes.join(",");
    const found = [];
    moves.forEach((m, k) => { if (moveSide(k) === side && marked(m, codes)) found.push(k); });
    if (!found.length) return;
    const next = found.find((k) => k > (walk[key] ?? -1)) ?? found[0];
    walk[key] = next;
    show(next);
  }

  // ---- the move list ----
  function moveList() {
    const list = document.getElementById("moves");
    let li = null;
    for (let k = 0; k < total; ++k) {
      const side = moveSide(k);
      if (li === null || side === 0) {
        li = el("li");
        const number = (line[k].name.match(/^\d+/) || [""])[0];
        li.append(el("span", { class: "no" }, number + "."));
        if (side === 1) li.append(el("span"));
        list.append(li);
      }
      const span = el("span", { class: "mv", "data-ply": String(k), role: "button", tabindex: "-1" });
      if (k < moves.length) {
        const m = moves[k], q = quality(m), mark = markOf(q);
        span.append(m.notation);
        for (const shown of [mark, missed(m) ? markOf(MISSED) : null]) {
          if (!shown || !shown.mark) continue;
          const s = el("b", { class: "mark", title: shown.name }, shown.mark);
          if (shown.colour) s.style.color = shown.colour;
          span.append(s);
        }
        span.append(el("span", { class: "ev" }, evaluationText(whiteScore(k))));
        span.title = m.label;
      } else {
        span.classList.add("unanalysed");
        span.textContent = line[k].name.replace(/^\d+\.\s*(\.\.\.\s*)?/, "");
      }
      span.addEventListener("click", () => show(k));
      li.append(span);
    }
  }

  // ---- the graph ----
  const GW = 600, GH = 160, PAD = 8;
  function graphX(k) { return moves.length <= 1 ? GW / 2 : PAD + (k * (GW - 2 * PAD)) / (moves.length - 1); }
  function graphY(s) { return GH / 2 - share(s) * (GH / 2 - PAD); }
  function graph() {
    const g = document.getElementById("graph");
    g.replaceChildren();
    g.append(svg("rect", { x: 0, y: 0, width: GW, height: GH, fill: "#fff" }));
    if (!moves.length) return;
    const pts = moves.map((m, k) => [graphX(k), graphY(whiteScore(k))]);
    const area = `M${graphX(0)} ${GH} ` + pts.map(([x, y]) => `L${x.toFixed(1)} ${y.toFixed(1)}`).join(" ") + ` L${graphX(moves.length - 1)} ${GH}Z`;
    g.append(svg("rect", { x: 0, y: 0, width: GW, height: GH, fill: "#3a3a3a" }));
    g.append(svg("path", { d: area, fill: "#f2f2f2" }));
    g.append(svg("line", { x1: 0, y1: GH / 2, x2: GW, y2: GH / 2, stroke: "#999", "stroke-dasharray": "3 3" }));
    g.append(svg("line", { id: "cursor", x1: -10, y1: 0, x2: -10, y2: GH, stroke: "#d08a00", "stroke-width": 2 }));
    moves.forEach((m, k) => {
      const mark = markOf(quality(m));
      const [x, y] = pts[k];
      const dot = svg("circle", { cx: x.toFixed(1), cy: y.toFixed(1), r: mark.colour ? 4.5 : 2.5, fill: mark.colour || "#777",
                                  stroke: "#fff", "stroke-width": 1, class: "point", "data-ply": k });
      const tip = svg("title");
      tip.textContent = m.label + (missed(m) ? " " + markOf(MISSED).mark : "") + "  " + evaluationText(whiteScore(k));
      dot.append(tip);
      // A miss is a ring around its point, so that a mistake's colour beneath it still shows.
      if (missed(m))
        g.append(svg("circle", { cx: x.toFixed(1), cy: y.toFixed(1), r: 7, fill: "none", stroke: markOf(MISSED).colour, "stroke-width": 2 }));
      g.append(dot);
    });
    g.addEventListener("click", (event) => {
      const box = g.getBoundingClientRect();
      const x = ((event.clientX - box.left) / box.width) * GW;
      let best = 0;
      for (let k = 1; k < moves.length; ++k) if (Math.abs(graphX(k) - x) < Math.abs(graphX(best) - x)) best = k;
      show(best);
    });
  }

  // ---- the selected half-move ----
  function para(cls, text) { return el("p", cls ? { class: cls } : {}, text); }
  // Moves as a game is written, numbers only where needed ("4. ... Nc6 5. Bb5"); `k` is the first one's half-move.
  function writtenLine(k, written) {
    const first = line.length ? parseInt(line[0].name, 10) || 1 : 1;
    const numberOf = (i) => first + Math.floor((i + (review.startSide === "black" ? 1 : 0)) / 2);
    return written.map((move, i) => {
      const at = k + i, name = move.label.replace(/^\d+\.\s*(\.\.\.\s*)?/, "");
      if (moveSide(at) === 0) return numberOf(at) + ". " + name;
      return i === 0 ? numberOf(at) + ". ... " + name : name;
    }).join(" ");
  }

  function detail() {
    const box = document.getElementById("detail");
    box.replaceChildren();
    if (ply < 0) {
      box.append(para("", texts.start));
      return;
    }
    if (ply >= moves.length) {
      box.append(el("h2", {}, line[ply].name), para("figures", texts.notAnalysed));
      return;
    }
    const m = moves[ply], mark = markOf(quality(m));
    const h = el("h2", {}, m.label + (missed(m) ? " " + markOf(MISSED).mark : ""));
    if (mark.colour) h.style.color = mark.colour;
    box.append(h);
    const figures = [texts.evaluation + ": " + evaluationText(whiteScore(ply)), texts.depth + ": " + m.depth];
    if (m.cost) figures.push(m.cost);
    if (missed(m)) figures.unshift(markOf(MISSED).name);
    if (mark.name) figures.unshift(mark.name);
    if (m.book) figures.push(texts.bookMove);
    box.append(para("figures", figures.join(" · ")));
    if (m.better) {
      const b = m.better, bs = b.mate !== undefined ? { mate: sideSign(ply) * b.mate } : { cp: sideSign(ply) * b.score };
      box.append(para("better", arg(texts.better, b.line, evaluationText(bs))));
    }
    if (m.expected && m.expected.length) box.append(para("expected", texts.expected + ": " + writtenLine(ply + 1, m.expected)));
    if (m.commentary) box.append(para("commentary", m.commentary));
  }

  function evalBar() {
    const bar = document.getElementById("evalbar");
    const s = ply >= 0 && ply < moves.length ? whiteScore(ply) : null;
    const white = s ? (share(s) + 1) / 2 : 0.5;
    document.getElementById("evalfill").style.height = (white * 100).toFixed(1) + "%";
    document.getElementById("evaltext").textContent = s ? evaluationText(s) : "";
    bar.setAttribute("data-flipped", String(flipped));
    bar.setAttribute("title", s ? evaluationText(s) : "");
  }

  function show(k) {
    ply = clamp(k, -1, total - 1);
    const played = ply >= 0 ? line[ply] : null;
    const m = ply >= 0 && ply < moves.length ? moves[ply] : null;
    const q = m ? quality(m) : 0;
    if (m && m.better && ERROR_MARKS.includes(q)) {
      // At a mistake: the position before it, the move played in its mark's colour and the better one in green.
      drawBoard(positionAfter(ply - 1), [], [[m.coord, markOf(q).colour || "#d23"], [m.better.coord, "#1e8c3c"]]);
    } else {
      const reply = m && m.expected && m.expected.length ? m.expected[0].coord : null;
      const coord = played && played.coord ? played.coord : "";
      drawBoard(positionAfter(ply), coord ? [coord.slice(0, 2), coord.slice(2, 4)] : [], reply ? [[reply, "#2a6fdb"]] : []);
    }
    for (const node of document.querySelectorAll(".mv.picked")) node.classList.remove("picked");
    const picked = document.querySelector(`.mv[data-ply="${ply}"]`);
    if (picked) {
      picked.classList.add("picked");
      if (picked.scrollIntoView) picked.scrollIntoView({ block: "nearest" });
    }
    const cursor = document.getElementById("cursor");
    if (cursor) {
      const x = m ? graphX(ply) : -10;
      cursor.setAttribute("x1", x);
      cursor.setAttribute("x2", x);
    }
    detail();
    evalBar();
  }

  function controls() {
    const buttons = { first: () => show(-1), prev: () => show(ply - 1), next: () => show(ply + 1), last: () => show(total - 1),
                      flip: () => { flipped = !flipped; show(ply); } };
    for (const [id, act] of Object.entries(buttons)) {
      const b = document.getElementById(id);
      b.title = texts.buttons[id];
      b.addEventListener("click", act);
    }
    document.getElementById("flip").textContent = texts.buttons.flip;
    document.getElementById("keys").textContent = texts.keys;
    document.addEventListener("keydown", (event) => {
      if (event.altKey || event.ctrlKey || event.metaKey) return;
      const keys = { ArrowLeft: () => show(ply - 1), ArrowRight: () => show(ply + 1), Home: () => show(-1), End: () => show(total - 1) };
      if (keys[event.key]) {
        keys[event.key]();
        event.preventDefault();
      }
    });
  }

  document.getElementById("board").setAttribute("aria-label", texts.boardLabel);
  document.getElementById("graph").setAttribute("aria-label", texts.graphLabel);
  document.getElementById("evalbar").setAttribute("aria-label", texts.evaluation);
  summary();
  moveList();
  graph();
  controls();
  show(-1);
})();
