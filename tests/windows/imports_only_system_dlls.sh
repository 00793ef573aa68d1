#!/usr/bin/env bash
# Checks that a Windows program imports only DLLs that Windows itself
# ships, so that it starts without the compiler's runtime DLLs beside it.
#
#   imports_only_system_dlls.sh OBJDUMP PROGRAM
set -eu
objdump=$1
program=$2

dlls=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
if [ -z "$dlls" ]; then
  echo "no imported DLL found: is $program a Windows program?"
  exit 1
fi

failed=0
for dll in $dlls; do
  case ${dll,,} in
    kernel32.dll | shell32.dll | msvcrt.dll | ucrtbase.dll | api-ms-win-crt-*.dll) ;;
    *)
      echo "imports $dll, which Windows does not ship"
      failed=1
      ;;
  esac
done
exit $failed
