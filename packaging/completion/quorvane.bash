# Bash completion for quorvane: its commands, their options, the values an
# option takes, and file names where a file is asked for. Installed as
# share/bash-completion/completions/quorvane, which bash-completion loads
# the first time quorvane is completed.

# The options of each command, as --help lists them.
_quorvane_options() {
  case $1 in
    glyphs) echo "--chars --chars-from --first --scan --bit-order --polarity --skip-missing --outlines --outline-size --outline-box --map --hex --help" ;;
    show) echo "--ascii --all --numbers --batch --scan --bit-order --polarity --map --message --message-from --bdf --help" ;;
    diff) echo "--ascii --numbers --map --batch --all --scan --bit-order --polarity --help" ;;
    message) echo "--map --from --as --format --missing --help" ;;
    *) echo "--hex --help --version -h" ;;
  esac
}

_quorvane() {
  local cur=${COMP_WORDS[COMP_CWORD]} at=$COMP_CWORD prev='' command=dialogue
  COMPREPLY=()
  # --hex=FILE: bash breaks the word at '=', so the option stands two
  # words back.
  if [ "$cur" = "=" ]; then
    cur=
    prev=${COMP_WORDS[at - 1]}
  elif [ "$at" -ge 2 ] && [ "${COMP_WORDS[at - 1]}" = "=" ]; then
    prev=${COMP_WORDS[at - 2]}
  elif [ "$at" -ge 1 ]; then
    prev=${COMP_WORDS[at - 1]}
  fi
  case ${COMP_WORDS[1]-} in
    glyphs | show | diff | message) [ "$at" -ge 2 ] && command=${COMP_WORDS[1]} ;;
    help)
      # quorvane help COMMAND: the help of one command (help its own).
      [ "$at" -eq 2 ] && mapfile -t COMPREPLY < <(compgen -W "glyphs show diff message help" -- "$cur")
      return ;;
  esac

  case $prev in
    --scan) mapfile -t COMPREPLY < <(compgen -W "row column" -- "$cur"); return ;;
    --bit-order) mapfile -t COMPREPLY < <(compgen -W "msb-first lsb-first" -- "$cur"); return ;;
    --polarity) mapfile -t COMPREPLY < <(compgen -W "lit-one lit-zero" -- "$cur"); return ;;
    --chars) mapfile -t COMPREPLY < <(compgen -W "gb2312-1 gb2312-2 gb2312-symbols gb2312 ascii" -- "$cur"); return ;;
    --as) mapfile -t COMPREPLY < <(compgen -W "number slot address" -- "$cur"); return ;;
    --format) mapfile -t COMPREPLY < <(compgen -W "c" -- "$cur"); return ;;
    --outline-size) mapfile -t COMPREPLY < <(compgen -W "6 7 8 9 10 11 12" -- "$cur"); return ;;
    --outline-box) mapfile -t COMPREPLY < <(compgen -W "7x7 8x8 6x6+1+1" -- "$cur"); return ;;
    --first | --numbers | --missing | --message) return ;;
    --hex | --map | --chars-from | --from | --message-from)
      compopt -o filenames 2>/dev/null
      mapfile -t COMPREPLY < <(compgen -f -- "$cur")
      return ;;
  esac

  # The options not given yet: each is taken once, but for the maps show
  # and message read several of.
  local word given=" " option options=()
  for word in "${COMP_WORDS[@]:1:at - 1}"; do given+="${word%%=*} "; done
  for option in $(_quorvane_options "$command"); do
    if [[ $given != *" $option "* ]] ||
      { [ "$option" = --map ] && [ "$command" != glyphs ]; }; then
      options+=("$option")
    fi
  done
  if [ "$command" = dialogue ]; then
    # --help, -h and --version stand alone; --hex FILE takes nothing beside it.
    if [ "$at" -eq 1 ]; then
      mapfile -t COMPREPLY < <(compgen -W "glyphs show diff message help ${options[*]}" -- "$cur")
    fi
    return
  fi

  # The font of glyphs, the file of show, the text of message: the first
  # word after the command that is neither an option nor an option's value;
  # diff's OLD and NEW: the first two.
  local index files=0 has_file=
  for ((index = 2; index < at; index++)); do
    word=${COMP_WORDS[index]}
    case $word in
      --chars | --chars-from | --first | --scan | --bit-order | --polarity | --map | --hex | --numbers | \
        --outline-size | --outline-box | --message | --message-from | --from | --as | --format | --missing)
        # The value, also after '=' (--hex=FILE).
        [ "${COMP_WORDS[index + 1]-}" = "=" ] && index=$((index + 1))
        index=$((index + 1)) ;;
      --* | =) ;;
      *) files=$((files + 1)) ;;
    esac
  done
  if [ "$files" -ge 2 ] || { [ "$files" -ge 1 ] && [ "$command" != diff ]; }; then
    has_file=1
  fi
  # A message is typed, not completed; "-" reads it from standard input.
  if [ "$command" = message ] && [ -z "$has_file" ] && [ -z "$cur" ]; then
    mapfile -t COMPREPLY < <(compgen -W "- ${options[*]}" -- "$cur")
    return
  fi
  if [ "$command" != message ] && [ -z "$has_file" ] && [[ $cur != -* ]]; then
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    case $command in show | diff) [ -z "$cur" ] && COMPREPLY+=(-) ;; esac
    return
  fi
  mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
}
complete -F _quorvane quorvane
