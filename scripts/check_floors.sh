#!/usr/bin/env bash
# The house rule of src/: each folder is a floor, numbered from the bottom
# (1_calc, 2_platform, 3_shared, 4_geodb, 5_birth, 6_output, then the
# subsystems on 7, the two menus on 8), and a file includes only from its
# own floor or the floors below. Fails, listing them, on includes that
# point higher, and on a folder of src/ without a floor number.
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
  to=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]+"([^/"]+)\/.*/\1/' <<<"$text")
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
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^/"]+/' --include='*.h' --include='*.cpp' . | sed 's#^\./##')

if (( status == 0 )); then
  echo "Floors: every include of src/ points to its own floor or below."
fi
exit $status
