#!/usr/bin/env bash
# book_encoder_test.sh ENCODER OPENINGS: a book that is spoilt in one line is refused with that line's number.
source "$(dirname "$0")/expect.sh"
encoder=$1
openings=$2
last=$(wc -l <"$openings")

while read -r line edit; do
    sed "$edit" "$openings" >book
    expect 1 "line $line: " "$encoder" book stored.cpp
    [[ ! -e stored.cpp ]]
done <<CASES
7 7s/.*/e2e4 e7e9/
8 8s/.*/e2e4 e7e5q/
9 9s/.*/e2e4/
10 10s/.*/$(printf 'e2e4 %.0s' {1..13})/
$last ${last}d
$((last + 1)) ${last}p
CASES
