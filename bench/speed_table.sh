#!/usr/bin/env bash
# Every speed figure with its anchor, each pair measured in the same run
# (the recording's conversion also while another process keeps two of the
# cores the script may use busy),
# RUNS runs (default 3). Builds nothing.
# Usage: bench/speed_table.sh [release build dir]   (default build/release of this tree)
# Env: RUNS=3, REPARSE=1 (print again from KEEP, no runs), BENCH_DISPLAY=:NN (an X display number free for the start-up
# figure; default: a random free one), KEEP=dir (keep the raw JSON there).
# Prints one line per figure: name | figure (per run) | anchor (per run) |
# ratio (per run) | target.
set -uo pipefail
build=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}
runs=${RUNS:-3}
bench=$build/bench
out=${KEEP:-$(mktemp -d)}
mkdir -p "$out"
export QT_QPA_PLATFORM=offscreen
# Settings and registered classes of a home of their own: nothing another
# program on the machine writes meanwhile reaches the benchmarks.
home=$(mktemp -d)
spinners=()
trap 'kill "${spinners[@]}" 2>/dev/null; rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home/.config
for b in conversion_doc player_rate layout_step doc_memory tvrs_read recorded_doc avi_doc_read jpeg_codec minimal_qt map_watch hostile_lists tone_pipeline image_view_paint doc_stepping report_layout_run view_frames_memory layout_memory; do
    [ -x "$bench/bench_$b" ] || { echo "missing $bench/bench_$b" >&2; exit 1; }
done
[ -x "$build/bin/VARIR" ] || { echo "missing $build/bin/VARIR" >&2; exit 1; }
# The start-up script of the source tree the build came from.
startup=${STARTUP_SCRIPT:-$(readlink -f "$build/../..")/bench/startup_time.sh}
[ -f "$startup" ] || { echo "missing $startup (set STARTUP_SCRIPT)" >&2; exit 1; }

gb() { # name (a benchmark program, or <program>_loaded), filter, extra args...
    local name=$1 filter=$2; shift 2
    "$bench/bench_${name%_loaded}" --benchmark_filter="$filter" --benchmark_format=json "$@" \
        >"$out/$name.$r.json" 2>"$out/$name.$r.err" || echo "bench_$name failed (run $r), see $out/$name.$r.err" >&2
}

for ((r = 1; r <= runs && ${REPARSE:-0} == 0; r++)); do
    echo "run $r: $(uptime | sed 's/.*load/load/')" | tee -a "$out/loads.txt" >&2
    gb conversion_doc '.*'
    # The same conversion while another process takes two of the cores this
    # script may use, each busy all the time.
    spinners=()
    for core in $(python3 -c 'import os; print(*sorted(os.sched_getaffinity(0))[:2])'); do
        taskset -c "$core" sh -c 'while :; do :; done' &
        spinners+=($!)
    done
    gb conversion_doc_loaded '(BM_ConvertTvrsDoc|BM_TvrsReadAndEncodeAlone|BM_JpegEncodeInCache)/workers:(1|8)/'
    kill "${spinners[@]}" 2>/dev/null
    wait "${spinners[@]}" 2>/dev/null
    gb player_rate '.*'
    gb layout_step 'FourPaneLayoutStep|FourSequentialDecodes'
    gb doc_memory 'MemoryPlain/1|MemoryTurnedAndToned/1'
    gb tvrs_read '.*'
    gb recorded_doc 'BM_DocumentLoadFrame/rgb24:0$|BM_BarePread/rgb24:0$'
    gb avi_doc_read 'DocStepUncompressed/1|BarePreadUncompressed' --benchmark_repetitions=5
    gb jpeg_codec 'Encode_MjpegAviWriter/.*threads:1$|Encode_TjbenchQ85$'
    gb hostile_lists 'StepIntoBlock'
    gb tone_pipeline 'BM_Bare3TablePass$|BM_ToneRows/|BM_Pipeline/Default$' --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
    gb image_view_paint 'ViewPaint32ActualSize'
    gb doc_stepping 'StepPlain|FfmpegOneThread' --benchmark_repetitions=5
    gb report_layout_run 'BM_ReportJpegPages'
    gb view_frames_memory 'FramesPerShownDocument'
    gb layout_memory 'LayoutFramesPerDocument'
    bash "$startup" "$build" 10 >"$out/startup.$r.txt" 2>&1
done

python3 - "$out" "$runs" <<'EOF'
import json, re, sys, os
out, runs = sys.argv[1], int(sys.argv[2])
def load(name, r):
    try:
        with open(f"{out}/{name}.{r}.json") as f:
            return json.load(f)["benchmarks"]
    except Exception:
        return []
def plain(name):
    # The name without the run settings google-benchmark adds.
    return re.sub(r"/(min_time|iterations|repeats):[^/]*|/process_time|/real_time|_median$", "", name)
def find(rows, name):
    # The median of repetitions where there are some, else the one run.
    for b in rows:
        if plain(b.get("run_name", b["name"])) == name and b.get("aggregate_name") == "median":
            return b
    for b in rows:
        if plain(b["name"]) == name and b.get("run_type", "iteration") == "iteration" and not b.get("error_occurred"):
            return b
    return None
def ms(b, key="real_time"):
    if b is None: return None
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
    return b[key] * scale
def c(b, key):
    return None if b is None or key not in b else b[key]
def fmt(v, digits=3):
    if v is None: return "-"
    return f"{v:.{digits}g}" if abs(v) < 1000 else f"{v:.0f}"
lines = []
def add(name, figs, anchors, ratios, target, unit=""):
    f = "/".join(fmt(v) for v in figs) + unit
    a = "/".join(fmt(v) for v in anchors) + (unit if any(v is not None for v in anchors) else "")
    q = "/".join(fmt(v) for v in ratios)
    lines.append((name, f, a, q, target))
def div(a, b):
    return None if a is None or b in (None, 0) else a / b
R = range(1, runs + 1)
for kind, conv, ff, goal in (("AVI MJPEG", "BM_ConvertAviDoc", "BM_FfmpegFromAvi", ">= 0.7"), ("tvr colour", "BM_ConvertTvrsDoc", "BM_FfmpegFromRaw", ">= 0.9")):
    t1 = [ms(find(load("conversion_doc", r), f"{conv}/workers:1")) for r in R]
    t8 = [ms(find(load("conversion_doc", r), f"{conv}/workers:8")) for r in R]
    tf = [ms(find(load("conversion_doc", r), ff)) for r in R]
    add(f"conversion {kind} 8 workers, efficiency (t1/8t8)", t8, t1, [div(a, 8 * b) if a and b else None for a, b in zip(t1, t8)], goal, " ms")
    add(f"conversion {kind} 8 workers vs ffmpeg -threads 0 (times faster)", t8, tf, [div(b, a) for a, b in zip(t8, tf)], ">= 3", " ms")
# The same conversion with every superimposed item drawn into its frames.
w1 = [ms(find(load("conversion_doc", r), "BM_ConvertTvrsDocWithTexts/workers:1")) for r in R]
w8 = [ms(find(load("conversion_doc", r), "BM_ConvertTvrsDocWithTexts/workers:8")) for r in R]
add("conversion tvr colour with superimposed texts, 8 workers, efficiency (t1/8t8)", w8, w1,
    [div(a, 8 * b) if a and b else None for a, b in zip(w1, w8)], "-", " ms")
# The recording's work alone (read and compress, no hand-over, no writes) on
# as many threads: what the machine gives the conversion's efficiency.
a1 = [ms(find(load("conversion_doc", r), "BM_TvrsReadAndEncodeAlone/workers:1")) for r in R]
a8 = [ms(find(load("conversion_doc", r), "BM_TvrsReadAndEncodeAlone/workers:8")) for r in R]
ea = [div(a, 8 * b) if a and b else None for a, b in zip(a1, a8)]
t1 = [ms(find(load("conversion_doc", r), "BM_ConvertTvrsDoc/workers:1")) for r in R]
t8 = [ms(find(load("conversion_doc", r), "BM_ConvertTvrsDoc/workers:8")) for r in R]
et = [div(a, 8 * b) if a and b else None for a, b in zip(t1, t8)]
# The same compression from rows that stay in each thread's cache: what the
# cores alone give, with no frame-sized memory traffic.
c1 = [ms(find(load("conversion_doc", r), "BM_JpegEncodeInCache/workers:1")) for r in R]
c8 = [ms(find(load("conversion_doc", r), "BM_JpegEncodeInCache/workers:8")) for r in R]
ec = [div(a, 8 * b) if a and b else None for a, b in zip(c1, c8)]
# What the cores give, as the bound of other rows: at most linear. A figure
# above that tells of its one thread run on a core slower than the others
# (one of this machine's runs now and then for a whole run), not of cores
# that give more than eight times one.
bound = [None if v is None else min(v, 1.0) for v in ec]
add("tvr colour read and compress alone, 8 threads, efficiency (t1/8t8)", a8, a1, ea, "-", " ms")
add("compress from cache, 8 threads, efficiency (t1/8t8)", c8, c1, ec, "-", " ms")
add("conversion tvr colour efficiency vs the work alone's", et, ea, [div(a, b) for a, b in zip(et, ea)], "-")
add("the work alone's efficiency vs the cores' (from cache)", ea, bound, [div(a, b) for a, b in zip(ea, bound)], "-")
# The first conversion of a document just opened (readied while its window
# was open), on new workers, against the next one of the same document,
# timed right after it in the same repetition, and against what the cores
# give (the compression from cache), each as its efficiency (t1/8t8); and
# against the same first run without the warm-up. The times are medians of
# five repetitions, the first's against the next's the median of the
# repetitions' ratios.
fn1 = [find(load("conversion_doc", r), "BM_FirstAndNextConversionOfOpenedTvrsDoc/workers:1/manual_time") for r in R]
fn8 = [find(load("conversion_doc", r), "BM_FirstAndNextConversionOfOpenedTvrsDoc/workers:8/manual_time") for r in R]
f1 = [ms(b) for b in fn1]
f8 = [ms(b) for b in fn8]
r1 = [c(b, "next_ms") for b in fn1]
r8 = [c(b, "next_ms") for b in fn8]
ef = [div(a, 8 * b) if a and b else None for a, b in zip(f1, f8)]
er = [div(a, 8 * b) if a and b else None for a, b in zip(r1, r8)]
add("first conversion of a document just opened (texts drawn), tvr colour 8 workers (efficiency t1/8t8) vs the next one's", ef, er,
    [div(a, b) for a, b in zip(ef, er)], ">= 1.0")
add("first conversion of a document just opened (texts drawn), efficiency vs the cores' (compress from cache, 8 threads)", ef, bound,
    [div(a, b) for a, b in zip(ef, bound)], "-")
add("first conversion of a document just opened (texts drawn), 8 workers, time vs the next one's", f8, r8,
    [c(b, "first_per_next") for b in fn8], "<= 1.0", " ms")
u1 = [ms(find(load("conversion_doc", r), "BM_UnreadiedConversionOfOpenedTvrsDoc/workers:1/manual_time")) for r in R]
u8 = [ms(find(load("conversion_doc", r), "BM_UnreadiedConversionOfOpenedTvrsDoc/workers:8/manual_time")) for r in R]
add("first conversion of a document just opened (texts drawn), 8 workers, time vs the same started without its warm-up", f8, u8,
    [div(a, b) for a, b in zip(f8, u8)], "-", " ms")
# The same first conversion started without the window's warm-up (a job of
# the list, the conversion after a download): its efficiency against the
# cores' and against the warmed one's.
eu = [div(a, 8 * b) if a and b else None for a, b in zip(u1, u8)]
add("first conversion of a document just opened, not warmed (texts drawn), 8 workers (efficiency t1/8t8) vs the cores' (compress from cache, 8 threads)", eu, bound,
    [div(a, b) for a, b in zip(eu, bound)], ">= 0.8")
add("first conversion of a document just opened, not warmed (texts drawn), 8 workers (efficiency t1/8t8) vs the warmed one's", eu, ef,
    [div(a, b) for a, b in zip(eu, ef)], ">= 0.9")
for key, label in (("faults", "page faults"), ("waits", "threads' waits")):
    fw = [c(b, key) for b in fn8]
    rw = [c(b, "next_" + key) for b in fn8]
    add(f"first conversion of a document just opened (texts drawn), 8 workers, {label} vs the next one's", fw, rw,
        [div(a, b) for a, b in zip(fw, rw)], "-")
# Under the other process on two of the cores: the conversion, and what
# the work alone and the cores alone give under the same load.
for bm, label, goal in (("BM_ConvertTvrsDoc", "conversion tvr colour 8 workers", ">= 0.8"),
                        ("BM_TvrsReadAndEncodeAlone", "tvr colour read and compress alone, 8 threads", "-"),
                        ("BM_JpegEncodeInCache", "compress from cache, 8 threads", "-")):
    l1 = [ms(find(load("conversion_doc_loaded", r), f"{bm}/workers:1")) for r in R]
    l8 = [ms(find(load("conversion_doc_loaded", r), f"{bm}/workers:8")) for r in R]
    add(f"{label}, two cores taken by another process, efficiency (t1/8t8)", l8, l1,
        [div(a, 8 * b) if a and b else None for a, b in zip(l1, l8)], goal, " ms")
# Where a conversion's workers stood: their waits (voluntary switches) and
# the page faults of a conversion at 8 workers, against the work alone's.
for key, label in (("waits", "threads' waits"), ("faults", "page faults")):
    cw = [c(find(load("conversion_doc", r), "BM_ConvertTvrsDoc/workers:8"), key) for r in R]
    aw = [c(find(load("conversion_doc", r), "BM_TvrsReadAndEncodeAlone/workers:8"), key) for r in R]
    add(f"conversion tvr colour 8 workers, {label} per conversion vs the work alone's", cw, aw, [div(a, b) for a, b in zip(cw, aw)], "-")
p960 = [c(find(load("player_rate", r), "BM_PlayAtRecordingRate"), "shown_per_second") for r in R]
pmax = [c(find(load("player_rate", r), "BM_PlayFastest"), "shown_per_second") for r in R]
# A player at 960 fps shows at most 960 frames a second: what the machine can
# show at that rate is the fastest rate or 960, whichever is less.
add("play at 960 fps, shown/s vs what can be shown (fastest rate, at most 960)", p960, pmax,
    [div(a, min(b, 960.0)) if b is not None else None for a, b in zip(p960, pmax)], ">= 0.9")
add("play at 960 fps, shown/s vs fastest rate itself", p960, pmax, [div(a, b) for a, b in zip(p960, pmax)], "-")
st = [find(load("layout_step", r), "BM_FourPaneLayoutStep") for r in R]
de = [find(load("layout_step", r), "BM_FourSequentialDecodes") for r in R]
add("4-pane layout step vs four sequential decodes", [ms(b) for b in st], [ms(b) for b in de], [div(ms(a), ms(b)) for a, b in zip(st, de)], "<= 0.33", " ms")
add("4-pane layout step CPU (all threads) vs the decodes' CPU", [c(b, "process_cpu_ms_per_step") for b in st], [ms(b, "cpu_time") for b in de], [div(c(a, "process_cpu_ms_per_step"), ms(b, "cpu_time")) for a, b in zip(st, de)], "<= 1.25", " ms")
for case, label in (("BM_MemoryTurnedAndToned/1", "turned and toned"), ("BM_MemoryPlain/1", "plain")):
    m = [c(find(load("doc_memory", r), case), "allocated_frames_beyond_shown") for r in R]
    res = [c(find(load("doc_memory", r), case), "frames_beyond_shown") for r in R]
    add(f"memory, {label}, painting view: allocated frames beyond shown (resident in anchor column)", m, res, m, "<= 5")
for n in (1, 2, 4):
    d = [find(load("view_frames_memory", r), f"BM_FramesPerShownDocument/documents:{n}") for r in R]
    fr = [c(b, "stepped_frames_per_document") for b in d]
    add(f"memory per document shown in a view, {n} open, stepped: resident frames (frame blocks in anchor column)",
        fr, [c(b, "stepped_blocks_per_document") for b in d], fr, "<= 5")
# The program's own layout window, 100 step clicks, against the same layout
# of 64 x 64 movies started in the same run (its growth in MiB beside).
for n in (1, 2, 4):
    d = [find(load("layout_memory", r), f"BM_LayoutFramesPerDocument/documents:{n}") for r in R]
    fr = [c(b, "frames_per_document") for b in d]
    add(f"memory per document in the program's layout of {n} pane(s), 100 step clicks: frames beyond the 64x64 layout's (MiB of the large and of the 64x64 layout in figure and anchor columns)",
        [c(b, "large_mib") for b in d], [c(b, "anchor_mib") for b in d], fr, "<= 3")
tv = [find(load("recorded_doc", r), "BM_DocumentLoadFrame/rgb24:0") for r in R]
tp = [find(load("recorded_doc", r), "BM_BarePread/rgb24:0") for r in R]
add("mono .tvr CTvrsDoc::LoadFrame vs bare pread", [ms(b) for b in tv], [ms(b) for b in tp], [div(ms(a), ms(b)) for a, b in zip(tv, tp)], "<= 1.5", " ms")
tv = [find(load("tvrs_read", r), "BM_SelectAndReadFrame/rgb24:0") for r in R]
tp = [find(load("tvrs_read", r), "BM_BarePread/rgb24:0") for r in R]
add("mono .tvr converter select and read (packed bottom-up) vs bare pread", [ms(b) for b in tv], [ms(b) for b in tp], [div(ms(a), ms(b)) for a, b in zip(tv, tp)], "-", " ms")
us = [find(load("avi_doc_read", r), "BM_DocStepUncompressed/1") for r in R]
up = [find(load("avi_doc_read", r), "BM_BarePreadUncompressed") for r in R]
add("uncompressed stepping, painting view vs bare pread (medians of 5)", [ms(b) for b in us], [ms(b) for b in up], [div(ms(a), ms(b)) for a, b in zip(us, up)], "<= 1.25", " ms")
def startup(r):
    try:
        t = open(f"{out}/startup.{r}.txt").read()
        p = re.search(r"main window mapped: median ([0-9.]+)", t)
        a = re.search(r"minimal Qt program: +median ([0-9.]+)", t)
        return float(p.group(1)) * 1e3, float(a.group(1)) * 1e3
    except Exception:
        return None, None
s = [startup(r) for r in R]
add("start to main window vs minimal Qt window (medians of 10)", [x[0] for x in s], [x[1] for x in s], [div(x[0], x[1]) for x in s], "<= 1.5", " ms")
je = [find(load("jpeg_codec", r), "BM_Encode_MjpegAviWriter/threads:1") for r in R]
jt = [find(load("jpeg_codec", r), "BM_Encode_TjbenchQ85") for r in R]
add("JPEG encode as the AVI writers call it vs tjbench q85 4:2:0", [ms(b) for b in je], [ms(b) for b in jt], [div(ms(a), ms(b)) for a, b in zip(je, jt)], "<= 1.0", " ms")
for n in (300, 3000, 30000):
    st = [find(load("hostile_lists", r), f"BM_StepIntoBlock/{n}") for r in R]
    sc = [find(load("hostile_lists", r), f"BM_StepIntoBlockContainer/{n}") for r in R]
    add(f"step into another block, {n} blocks, vs the container reader's find and read", [ms(b) for b in st], [ms(b) for b in sc],
        [div(ms(a), ms(b)) for a, b in zip(st, sc)], "<= 1 ms" if n == 30000 else "-", " ms")
# On the CPU time: both run on one thread, and the machine's other load
# stretches the real time of either at random.
tb = [find(load("tone_pipeline", r), "BM_Bare3TablePass") for r in R]
def cpu(b): return ms(b, "cpu_time")
for way, target in (("chosen", "<= 1.0"), ("TwoPasses", "-"), ("OnePassAvx2", "-"), ("chosen_contrast", "-")):
    tr = [find(load("tone_pipeline", r), f"BM_ToneRows/{way}") for r in R]
    if all(b is None for b in tr):
        continue  # a path this processor does not run
    add(f"tone pass rows ({way}) vs the bare 3-table look-up pass, CPU time (medians of 7, interleaved)", [cpu(b) for b in tr],
        [cpu(b) for b in tb], [div(cpu(a), cpu(b)) for a, b in zip(tr, tb)], target, " ms")
tp = [find(load("tone_pipeline", r), "BM_Pipeline/Default") for r in R]
add("tone pipeline (default settings, with the luminance plane it keeps) vs the bare 3-table look-up pass, CPU time", [cpu(b) for b in tp],
    [cpu(b) for b in tb], [div(cpu(a), cpu(b)) for a, b in zip(tp, tb)], "-", " ms")
# Each iteration paints and copies once, one right after the other: the
# paint's time, the copy's (copy_us), and the median of the repetitions' ratios.
for phase in (0, 16, 64, 2048):
    vp = [find(load("image_view_paint", r), f"BM_ViewPaint32ActualSize/target_phase:{phase}/manual_time") for r in R]
    add(f"view paint of a 1024^2 32-bit frame, target {phase} bytes past a page, vs a plain 4 MiB copy into the same memory, each paint beside a copy (medians of 21 short repetitions)",
        [ms(b) for b in vp], [None if c(b, "copy_us") is None else c(b, "copy_us") / 1e3 for b in vp], [c(b, "ratio") for b in vp], "<= 1.0", " ms")
sp = [find(load("doc_stepping", r), "BM_StepPlain") for r in R]
sf = [find(load("doc_stepping", r), "BM_FfmpegOneThread/manual_time") for r in R]
add("Motion-JPEG step held down, painting view, vs ffmpeg -threads 1 per frame (medians of 5)", [ms(b) for b in sp], [ms(b) for b in sf],
    [div(ms(a), ms(b)) for a, b in zip(sp, sf)], "<= 0.4", " ms")
# Each repetition times the run and, beside it, the encode and a plain
# write alone of the same pages on as many threads (both writing the same files): the
# run's time, the anchor's, and the median of the repetitions' ratios.
for pages in (20, 100):
    for writers in (1, 4):
        rp = [find(load("report_layout_run", r), f"BM_ReportJpegPages/pages:{pages}/writers:{writers}/manual_time") for r in R]
        add(f"report JPEG pages, 4 panes 2048x1080, {pages} pages, {writers} writer(s), vs their encode and a plain write alone on as many threads (medians of 7)",
            [ms(b) for b in rp], [c(b, "anchor_ms") for b in rp], [c(b, "ratio") for b in rp], "<= 1.1", " ms")
print("figure | value per run | anchor per run | ratio per run | target")
for l in lines:
    print(" | ".join(l))
print("loads: " + open(f"{out}/loads.txt").read().replace("\n", "; "))
print(f"raw output in {out}")
EOF
