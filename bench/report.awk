# Turns the benchmarks' output into two tables: the targets, and every figure.
# `launches` holds the launch times in milliseconds, sorted.

BEGIN { ms["ns"] = 1e-6; ms["us"] = 1e-3; ms["ms"] = 1 }

{
    name = $1
    gsub(/\/(iterations:[0-9]+|[a-z]+_time)/, "", name)
}

$2 == "ERROR" { rows = rows sprintf("| `%s` | | | **%s** |\n", name, substr($0, index($0, "ERROR"))) }

# NAME TIME UNIT CPU UNIT ITERATIONS COUNTER=VALUE...
$3 in ms {
    wall[name] = $2 * ms[$3]
    cpu[name] = $4 * ms[$5]
    counters = ""
    for (field = 7; field <= NF; ++field) {
        split($field, pair, "=")
        counter[name, pair[1]] = pair[2] * (pair[2] ~ /u$/ ? 1e-6 : pair[2] ~ /m$/ ? 1e-3 : 1)
        counters = counters " " $field
    }
    # A time that a benchmark took itself has no CPU time to go with it.
    rows = rows sprintf("| `%s` | %s %s | %s |%s |\n", name, $2, $3,
                        $1 ~ /manual_time/ ? "" : $4 " " $5, counters)
}

function ratio(part, whole) { return part && whole ? part / whole : "" }

function target(what, figure, limit, unit) {
    verdict = figure != "" && figure + 0 <= limit ? "met" : "**missed**"
    shown = figure == "" ? "none" : sprintf(figure < 100 ? "%.3g%s" : "%.0f%s", figure, unit)
    printf "| %s | %s | %s%s | %s |\n", what, shown, limit, unit, verdict
}

END {
    print "## Targets\n\n| What | Measured | At most | |\n|---|---|---|---|"
    target("`Frame/Busy`", wall["Frame/Busy"], 2, " ms")
    target("`Frame/Busy` to `Frame/Floor`", ratio(wall["Frame/Busy"], wall["Frame/Floor"]), 2)
    target("`Frame/BusyLarge` to `Frame/Busy`", ratio(wall["Frame/BusyLarge"], wall["Frame/Busy"]), 1.5)
    target("Longest frame of play in the campaign", wall["Frame/Longest"], 8, " ms")
    target("`Draw/Busy`", wall["Draw/Busy"], 20, " ms")
    target("Slowest view of the campaign", wall["Draw/SlowestView"], 20, " ms")
    target("`Level/Load`", wall["Level/Load"], 250, " ms")
    target("`Navigation/OneChange` to `FullBuild`, on the clock",
           ratio(wall["Navigation/OneChange"], wall["Navigation/FullBuild"]), 0.1)
    target("The same in CPU time", ratio(cpu["Navigation/OneChange"], cpu["Navigation/FullBuild"]), 0.1)
    count = split(launches, launch, "\n")
    target("Launch to first picture, median of " count, launch[int((count + 1) / 2)], 500, " ms")
    target("Memory over the campaign, no window", counter["Frame/Longest", "peakMB"], 100, " MB")
    target("Growth of the heap over " counter["Level/Switches", "switches"] " level switches",
           counter["Level/Switches", "grownMB"], 1, " MB")
    printf "\n## All figures\n\n| Benchmark | Time | CPU | Counters |\n|---|---|---|---|\n%s", rows
}
