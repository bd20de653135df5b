#!/usr/bin/env bash
# bench_test.sh BENCH
source "$(dirname "$0")/expect.sh"
bench=$1
position='8/8/4p3/4R3/2N4k/pP5P/P1P1pPPK/8 w - -'
mated='7k/6Q1/5K2/8/8/8/8/8 b - -'

printf '%s\n' '# a comment' "$position w 18 8 g2g3 11324" "$mated - 10 9 none 0" >cases
expect 0 '2 cases, 0 different, 11324 evaluations' "$bench" cases
sed -E 's/ [0-9]+$/ TIME/' stdout | diff - <(printf '%s\n' 'g2g3 11324 TIME' 'none 0 TIME')

for wrong in 'g2g3 11325' 'g2g4 11324'; do
    echo "$position w 18 8 $wrong" >cases
    expect 1 "line 1: expected $wrong" "$bench" cases
done

while read -r malformed; do
    printf '%s\n' '# a comment' "$malformed" >cases
    expect 2 'line 2: ' "$bench" cases
done <<CASES
$position w 18 8 g2g3
$position w 18 8 g2g3 11324 5
$position x 18 8 g2g3 11324
$position w 18 13 g2g3 11324
$position w 18 8 g2g9 11324
7k/8/8/8/8/8/8/8 w - - - 0 6 none 0
7k/8/8/8/8/8/8/K7/Q7 w - - - 0 6 none 0
7k/8/8/8/8/8/8/K7 w K - - 0 6 none 0
7k/8/8/8/8/8/8/K7 w - e6 - 0 6 none 0
7k/8/8/8/8/8/8/K6R w - - - 5 6 none 0
CASES

expect 2 'cannot be read' "$bench" missing
