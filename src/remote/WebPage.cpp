/*
 * Builds the page that shows the brew in a browser and sends commands back. Styles and script sit
 * inside one string constant, and WebPageHtml only puts the key into a copy of it. In the browser
 * the script first loads past temperatures, turning their ages in seconds into times of the
 * browser's clock so that old and live points share one axis. Then it opens the event stream,
 * where zeige() takes each message as a whole snapshot and redraws from it. Clicks go through
 * befehl() as POST requests; what they change in the brew shows up with a later snapshot.
 */
#include "remote/WebPage.h"

#include <algorithm>
#include <cctype>

namespace maischtakt {

namespace {

// Stands in kPage once, as the content of the meta tag maischtakt-key. The script reads that tag
// when it starts and sends its content as X-Maischtakt-Key with each POST. Only the first marker
// found is replaced, so a second one further down would reach the browser as it stands, and one
// further up would take the key away from the meta tag.
constexpr std::string_view kKeyMarker = "@KEY@";

// The PAGE delimiter is needed: the script contains a bracket followed by a quote, in r.type +
// ")", which would end a plain raw string. Outputs light the elements a0 to a3, so a fifth entry
// would find no element and stop zeige(). frage() calls itself with the remaining questions: Ja,
// then Nein gives the body automatik=ja,nein. The stream opens in finally, so the page goes live
// even when the history fails to load. The chart leaves 2 degrees of room: values from 50.5 to 62
// give an axis from 48 to 64.
constexpr std::string_view kPage = R"PAGE(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="maischtakt-key" content="@KEY@">
<title>Maischtakt</title>
<style>
:root { --grün: #2e7d32; --rot: #c62828; --grau: #607d8b; --hell: #f4f6f8; }
* { box-sizing: border-box; }
body { margin: 0; font-family: "Liberation Sans", Arial, sans-serif; background: var(--hell); color: #1b1b1b; }
header { background: #37474f; color: #fff; padding: 12px 16px; display: flex; justify-content: space-between;
         align-items: center; gap: 8px; }
header h1 { font-size: 1.1rem; margin: 0; overflow-wrap: anywhere; }
#zustand { font-weight: bold; padding: 4px 10px; border-radius: 12px; background: var(--grau); white-space: nowrap; }
#zustand.running { background: var(--grün); }
#zustand.paused { background: #ef6c00; }
main { padding: 12px; display: grid; gap: 12px; grid-template-columns: minmax(0, 1fr); max-width: 1200px; margin: 0 auto; }
.tabelle { overflow-x: auto; }
.karte { background: #fff; border-radius: 10px; padding: 12px 14px; box-shadow: 0 1px 3px rgba(0,0,0,.15); }
.karte h2 { font-size: .95rem; margin: 0 0 8px; color: #455a64; }
.banner { border-radius: 10px; padding: 14px; font-size: 1.1rem; font-weight: bold; display: none; }
.banner.zeigen { display: block; }
#ruf { background: #a5d6a7; border: 2px solid var(--grün); }
#alarm { background: #ef9a9a; border: 2px solid var(--rot); }
.banner button { margin-top: 10px; }
button { font-size: 1.1rem; padding: 12px 22px; border-radius: 8px; border: 0; background: #1565c0; color: #fff;
         min-width: 110px; }
button:disabled { background: #b0bec5; }
.temps { display: flex; gap: 12px; }
.temp { flex: 1; text-align: center; }
.temp .wert { font-size: 2.4rem; font-weight: bold; }
.temp .name { color: #607d8b; font-size: .85rem; }
#fertig { text-align: center; margin-top: 6px; color: #37474f; min-height: 1.2em; }
.balken { height: 18px; background: #e0e0e0; border-radius: 9px; overflow: hidden; margin: 8px 0 4px; }
.balken div { height: 100%; background: var(--grün); width: 0; }
.ausgaenge { display: grid; grid-template-columns: repeat(4, 1fr); gap: 6px; }
.ausgang { text-align: center; padding: 8px 2px; border-radius: 8px; background: #eceff1; color: #78909c;
           font-size: .85rem; }
.ausgang.an { background: #ffcc80; color: #4e342e; font-weight: bold; }
.bedienung { display: flex; gap: 10px; justify-content: center; }
table { width: 100%; border-collapse: collapse; font-size: .85rem; }
th, td { text-align: left; padding: 5px 4px; border-bottom: 1px solid #eceff1; }
tr.aktuell td { background: #e8f5e9; font-weight: bold; }
#meldungen { font-family: "Liberation Mono", monospace; font-size: .75rem; max-height: 240px; overflow-y: auto;
             white-space: pre-wrap; overflow-wrap: anywhere; margin: 0; }
#verlauf { width: 100%; height: 180px; display: block; }
.legende { font-size: .8rem; color: #607d8b; }
.legende .ist { color: #c62828; }
.legende .soll { color: #1565c0; margin-left: 12px; }
#verbindung { display: none; background: var(--rot); color: #fff; text-align: center; padding: 6px; }
#verbindung.zeigen { display: block; }
#frage { position: fixed; inset: 0; background: rgba(0,0,0,.5); display: none; align-items: center;
         justify-content: center; padding: 16px; }
#frage.zeigen { display: flex; }
#frage .karte { max-width: 420px; }
#meldung { min-height: 1.2em; text-align: center; color: var(--rot); }
@media (min-width: 900px) {
  main { grid-template-columns: minmax(0, 1fr) minmax(0, 1fr); }
  .breit { grid-column: 1 / -1; }
}
</style>
</head>
<body>
<div id="verbindung">Verbindung zum Programm unterbrochen – neuer Versuch läuft …</div>
<header><h1 id="titel">Maischtakt</h1><span id="zustand">–</span></header>
<main>
  <div id="ruf" class="banner breit"><div id="ruftext"></div><button id="ok" type="button">OK</button></div>
  <div id="alarm" class="banner breit"><div id="alarmtext"></div></div>
  <section class="karte">
    <div class="temps">
      <div class="temp"><div class="name">IST</div><div class="wert" id="ist">-- °C</div></div>
      <div class="temp"><div class="name">SOLL</div><div class="wert" id="soll">-- °C</div></div>
    </div>
    <div id="fertig"></div>
  </section>
  <section class="karte">
    <h2>Aktuelle Rast</h2>
    <div id="rast">Kein Brauvorgang</div>
    <div class="balken"><div id="fortschritt"></div></div>
    <div id="restzeit"></div>
  </section>
  <section class="karte">
    <h2>Ausgänge</h2>
    <div class="ausgaenge">
      <div class="ausgang" id="a0">Heizung</div><div class="ausgang" id="a1">Rührwerk</div>
      <div class="ausgang" id="a2">Pumpe</div><div class="ausgang" id="a3">Alarm</div>
    </div>
  </section>
  <section class="karte" id="bedienkarte">
    <h2>Bedienung</h2>
    <div class="bedienung">
      <button id="pause" type="button">Pause</button><button id="start" type="button">Start</button>
    </div>
    <div id="meldung"></div>
  </section>
  <section class="karte breit">
    <h2>Verlauf</h2>
    <svg id="verlauf" role="img" aria-label="Temperaturverlauf"></svg>
    <div class="legende"><span class="ist">— IST</span> <span class="soll">- - SOLL</span></div>
  </section>
  <section class="karte breit">
    <h2>Rasten</h2>
    <div class="tabelle"><table><thead><tr><th>Nr.</th><th>Name</th><th>Temp.</th><th>Dauer</th><th>Typ</th><th>Rest</th><th>%</th></tr></thead>
    <tbody id="rasten"></tbody></table></div>
  </section>
  <section class="karte breit">
    <h2>Meldungen</h2>
    <pre id="meldungen"></pre>
  </section>
</main>
<div id="frage"><div class="karte"><p id="fragetext"></p>
  <div class="bedienung"><button id="ja" type="button">Ja</button><button id="nein" type="button">Nein</button></div>
</div></div>
<script>
"use strict";
const schluessel = document.querySelector('meta[name="maischtakt-key"]').content;
// The key stays out of the address bar and the history once the cookie holds it.
if (location.search) { history.replaceState(null, "", location.pathname); }
const $ = (id) => document.getElementById(id);
const zustaende = { running: "Läuft", paused: "Pause", stopped: "Gestoppt" };
let letzter = null;
const verlauf = [];

function text(id, t) { $(id).textContent = t; }
function zeigen(id, an) { $(id).classList.toggle("zeigen", an); }

function zeichneVerlauf() {
  const svg = $("verlauf");
  const punkte = verlauf.filter((p) => p.ist !== null);
  if (punkte.length < 2) { svg.innerHTML = ""; return; }
  // Drawn in the pixels it has, so the labels keep their shape.
  const breite = Math.max(100, svg.clientWidth);
  svg.setAttribute("viewBox", "0 0 " + breite + " 180");
  const t0 = punkte[0].t, t1 = punkte[punkte.length - 1].t || t0 + 1;
  const werte = punkte.flatMap((p) => p.soll === null ? [p.ist] : [p.ist, p.soll]);
  const lo = Math.floor(Math.min(...werte) - 2), hi = Math.ceil(Math.max(...werte) + 2);
  const x = (t) => 40 + ((t - t0) / Math.max(1, t1 - t0)) * (breite - 44);
  const y = (v) => 175 - ((v - lo) / Math.max(1, hi - lo)) * 170;
  const linie = (wert) => punkte.filter((p) => wert(p) !== null)
    .map((p, i) => (i ? "L" : "M") + x(p.t).toFixed(1) + " " + y(wert(p)).toFixed(1)).join(" ");
  svg.innerHTML = '<path d="' + linie((p) => p.soll) + '" fill="none" stroke="#1565c0" stroke-width="2" stroke-dasharray="6 4"/>' +
    '<path d="' + linie((p) => p.ist) + '" fill="none" stroke="#c62828" stroke-width="2"/>' +
    '<text x="2" y="14" font-size="12" fill="#607d8b">' + hi + ' °C</text>' +
    '<text x="2" y="176" font-size="12" fill="#607d8b">' + lo + ' °C</text>';
}

function zeigeRasten(s) {
  const body = $("rasten");
  body.replaceChildren();
  const aktuell = s.currentRest ? s.currentRest.number : 0;
  for (const r of s.rests) {
    const tr = document.createElement("tr");
    if (r.number === aktuell) { tr.className = "aktuell"; }
    for (const t of [r.number, r.name, r.temperature + " °C", r.duration + " min.", r.type,
                     r.remaining ? r.remaining + " min." : "", r.remaining ? r.progress + " %" : ""]) {
      const td = document.createElement("td");
      td.textContent = t;
      tr.appendChild(td);
    }
    body.appendChild(tr);
  }
}

function zeige(s) {
  letzter = s;
  text("titel", s.kettle + " – " + s.recipe);
  text("zustand", zustaende[s.state] || s.state);
  $("zustand").className = s.state;
  text("ist", s.actualText);
  text("soll", s.set === null ? "-- °C" : s.set + " °C");
  text("fertig", s.finish);
  zeigen("ruf", s.brewerCall !== null);
  text("ruftext", s.brewerCall || "");
  $("ok").style.display = s.control.acknowledge ? "" : "none";
  zeigen("alarm", s.alarm !== null);
  text("alarmtext", s.alarm || "");
  const r = s.currentRest;
  text("rast", r ? "Rast " + r.number + ": " + r.name + " (" + r.type + ")" : "Kein Brauvorgang");
  $("fortschritt").style.width = (r ? r.progress : 0) + "%";
  text("restzeit", r ? (r.holding ? "noch " + r.minutesLeft + " min." : "wartet auf die Temperatur") : "");
  s.outputs.forEach((an, i) => $("a" + i).classList.toggle("an", an));
  $("pause").disabled = !s.control.pause;
  $("start").disabled = !s.control.start;
  $("bedienkarte").style.display = s.control.pause || s.control.start || s.control.acknowledge ? "" : "none";
  zeigeRasten(s);
  text("meldungen", s.messages.join("\n"));
  verlauf.push({ t: Date.now(), ist: s.actual, soll: s.set });
  if (verlauf.length > 20000) { verlauf.splice(0, verlauf.length - 20000); }
  zeichneVerlauf();
}

function frage(texte, antworten) {
  if (texte.length === 0) { return Promise.resolve(antworten); }
  return new Promise((fertig) => {
    text("fragetext", texte[0]);
    zeigen("frage", true);
    const antwort = (ja) => {
      zeigen("frage", false);
      fertig(frage(texte.slice(1), antworten.concat([ja ? "ja" : "nein"])));
    };
    $("ja").onclick = () => antwort(true);
    $("nein").onclick = () => antwort(false);
  });
}

async function befehl(pfad, fragtNach) {
  text("meldung", "");
  const antworten = fragtNach && letzter ? await frage(letzter.questions, []) : [];
  const r = await fetch(pfad, {
    method: "POST", credentials: "same-origin",
    headers: { "X-Maischtakt-Key": schluessel, "Content-Type": "application/x-www-form-urlencoded" },
    body: antworten.length ? "automatik=" + antworten.join(",") : "",
  });
  if (!r.ok) { text("meldung", await r.text() || "Fehler " + r.status); }
}

$("ok").onclick = () => befehl("/api/ok", true);
$("pause").onclick = () => befehl("/api/pause", false);
$("start").onclick = () => befehl("/api/start", true);

// The brew so far from its log, before what the stream brings.
async function ladeVerlauf() {
  const r = await fetch("/api/verlauf", { credentials: "same-origin" });
  if (!r.ok) { return; }
  const jetzt = Date.now();
  const frueher = (await r.json()).points.map((p) => ({ t: jetzt - p[0] * 1000, ist: p[1], soll: p[2] }));
  verlauf.unshift(...frueher);
  zeichneVerlauf();
}

function verbinden() {
  const quelle = new EventSource("/api/ereignisse");
  quelle.onopen = () => zeigen("verbindung", false);
  quelle.onmessage = (e) => zeige(JSON.parse(e.data));
  quelle.onerror = () => zeigen("verbindung", true);
}
ladeVerlauf().finally(verbinden);
</script>
</body>
</html>
)PAGE";

// Decides whether the key may go into the page. It lands between the quotes of an HTML attribute
// without any escaping, and hex digits cannot close that attribute or begin a tag. Whoever allows
// other characters here has to escape them in WebPageHtml. Both cases of A to F pass, and the key
// is taken over as it is written, not brought to one case.
bool IsHexKey(std::string_view key) {
    // The length is compared first, so a key of 31 or 33 characters fails without a look at its
    // digits. The cast matters where char is signed: a byte beyond ASCII would be negative there,
    // and isxdigit is undefined for such a value.
    return key.size() == 32 &&
           std::all_of(key.begin(), key.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace

// A key of the wrong form is not reported to the caller. The page is still built, but with an
// empty content attribute, so its script sends an empty X-Maischtakt-Key with the commands.
// Loading the history and opening the stream do not use the key from the meta tag; the script
// leaves those two requests to the browser's cookies.
std::string WebPageHtml(std::string_view key) {
    // A copy for each call: kPage is constant and has to keep its marker for the next call, which
    // may bring another key.
    std::string page(kPage);
    // The marker's five characters give way to 32 or to none, so the page grows by 27 characters
    // or shrinks by 5. The marker must be present in kPage: without it find returns npos, and
    // replace throws std::out_of_range for a position beyond the end.
    page.replace(page.find(kKeyMarker), kKeyMarker.size(), IsHexKey(key) ? key : std::string_view());
    return page;
}

} // namespace maischtakt
