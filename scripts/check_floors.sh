#!/usr/bin/env bash
# The house rule of src/: each folder is a room, its number its floor,
# counted from the bottom (1_calc, 2_platform, 3_shared, 4_geodb, 5_birth,
# 6_output, the subsystems on 7, the Vek menu on 8, the Selvane half alone
# on 9), and a file includes only from its own room or from the floors
# below: never from a higher floor, nor from another room of its own floor,
# so that no two rooms lean on each other. Fails, listing them, on includes
# that break it, and on a folder of src/ without a floor number.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
for dir in */; do
  dir=${dir%/}
  if [[ ! $dir =~ ^[1-9]_[a-z]+$ ]]; then
    echo "src/$dir: a folder of src/ is a floor: name it <floor>_<room>" >&2
    status=1
  fi
done

while IFS=: read -r file line text; do
  from=${file%%/*}
  to=""
  [[ $text =~ \"([^/\"]+)/ ]] && to=${BASH_REMATCH[1]}
  [[ $from =~ ^([1-9])_ ]] || continue
  floor_from=${BASH_REMATCH[1]}
  if [[ ! $to =~ ^([1-9])_ ]]; then
    echo "src/$file:$line: includes \"$to/...\", which is no floor" >&2
    status=1
    continue
  fi
  floor_to=${BASH_REMATCH[1]}
  if (( floor_to > floor_from )); then
    echo "src/$file:$line: floor $floor_from includes floor $floor_to: $text" >&2
    status=1
  elif (( floor_to == floor_from )) && [[ $to != "$from" ]]; then
    echo "src/$file:$line: room $from includes $to, another room of its floor: $text" >&2
    status=1
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' --include='*.h' --include='*.cpp' . | sed 's#^\./##')

if (( status == 0 )); then
  echo "Floors: every include of src/ points to its own room or a lower floor."
fi
exit $status
