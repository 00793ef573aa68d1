# Helpers the POSIX --hex scripts share; sourced, with $name naming the
# case at hand.

# The expected texts come from iconv, not from the tool's own tables.
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }

failed=0
fail() {
  echo "$name: $*"
  failed=1
}

# block N [BYTE]: the input for character N, eight bytes of BYTE (hex
# digits, 5a unless given).
block() {
  local b=${2:-5a}
  printf '%d\n0x%s,0x%s,0x%s,0x%s,0x%s,0x%s,0x%s,0x%s\n' "$1" $b $b $b $b $b $b $b $b
}

# only_files DIR NAME...: DIR holds exactly these names.
only_files() {
  local dir=$1
  shift
  [ "$(ls -A "$dir" | sort | tr '\n' ' ')" = "$(printf '%s\n' "$@" | sort | tr '\n' ' ')" ] ||
    fail "$dir holds: $(ls -A "$dir" | tr '\n' ' ')"
}

# said FILE TEXT: FILE holds TEXT (UTF-8, encoded as GBK) and a line end.
said() {
  { gbk "$2" && echo; } >"$1.expected"
  cmp -s "$1.expected" "$1" ||
    fail "said $(iconv -f GBK -t UTF-8 <"$1" 2>/dev/null | head -c 300 || od -c "$1" | head -3), not $2"
}

# Runs as an unprivileged user, as a user's own run would be: root writes
# anywhere whatever the modes say.
as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)

# hold_lock LOCKFILE: a writer that runs, as flock(1) plays it, holding
# LOCKFILE from now until its pid, in $holder, is killed.
hold_lock() {
  flock "$1" sleep 60 3>&- &
  holder=$!
  for ((i = 0; i < 200; i++)); do
    [ -e "$1" ] && ! flock -n "$1" true && return
    sleep 0.02
  done
  fail "flock(1) never held $1"
}
release_lock() {
  kill "$holder"
  wait "$holder" 2>/dev/null
  holder=
}
