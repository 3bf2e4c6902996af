#!/usr/bin/env bash
# Runs the whole check on a fresh Debian, as a new maintainer's machine would: a
# minimal root of the release named (mmdebstrap), with this machine's certificate
# authorities and apt settings carried in, the last commit cloned into it, and
# .ci/run run there as CI runs it, with nothing run before it. Needs root, and
# Debian's mmdebstrap; takes a quarter of an hour or more, so CI does not run it.
# Usage: tools/maquina_nova.sh [--manter] [--mantenedor] bookworm|trixie [STAGE...]
#        --manter keeps the root afterwards, for a look inside; --mantenedor runs
#        .ci/run as a maintainer would, a user who is not root, with sudo;
#        STAGE... go to .ci/run.
set -euo pipefail
projeto=$(cd "$(dirname "$0")/.." && pwd)

manter=false
mantenedor=false
while [ $# -gt 0 ]; do
    case "$1" in
        --manter) manter=true ;;
        --mantenedor) mantenedor=true ;;
        *) break ;;
    esac
    shift
done
versao=${1:-}
case "$versao" in
    bookworm | trixie) shift ;;
    *)
        echo "usage: $0 [--manter] [--mantenedor] bookworm|trixie [STAGE...]" >&2
        exit 2
        ;;
esac
[ "$(id -u)" -eq 0 ] || { echo "$0: mmdebstrap and chroot need root" >&2; exit 2; }
command -v mmdebstrap >/dev/null || { echo "$0: needs mmdebstrap (apt-get install mmdebstrap)" >&2; exit 2; }

raiz=$(mktemp -d "/var/tmp/maquina-nova-$versao.XXXXXX")
montagens=()
# shellcheck disable=SC2317,SC2329 # run by the trap below
desmontar() {
    local i
    for ((i = ${#montagens[@]} - 1; i >= 0; i--)); do umount -l "${montagens[i]}" 2>/dev/null || true; done
    # A mount left in the root would take the host's /dev or /proc down with it.
    if $manter || grep -q " $raiz/" /proc/mounts; then
        echo "the root is kept in $raiz"
    else
        rm -rf "$raiz"
    fi
}
trap desmontar EXIT

# The host's own apt settings, those no package installed (a proxy, a mirror's rules).
opcoes_apt=()
for arquivo in /etc/apt/apt.conf.d/*; do
    dpkg -S "$arquivo" >/dev/null 2>&1 || opcoes_apt+=("--aptopt=$arquivo")
done
espelho=$(sed -n 's/^URIs: *\(.*debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1)
espelho=${espelho:-http://deb.debian.org/debian}

inicio=$SECONDS
# A maintainer's account is made with useradd, which Debian 13's minimal root lacks.
incluir=sudo,ca-certificates,git
! $mantenedor || incluir+=,passwd
# shellcheck disable=SC2016 # the hooks' $1 is mmdebstrap's, the root
mmdebstrap --mode=root --variant=apt --include="$incluir" "${opcoes_apt[@]}" \
    --customize-hook='copy-in /usr/local/share/ca-certificates /usr/local/share' \
    --customize-hook='chroot "$1" update-ca-certificates --fresh >/dev/null' \
    "$versao" "$raiz" "deb $espelho $versao main" "deb $espelho $versao-updates main" \
    "deb ${espelho%/debian}/debian-security $versao-security main"
cp /etc/resolv.conf "$raiz/etc/resolv.conf"

# The maintainer, who may do anything through sudo, without a password, as CI can type none.
usuario=root
casa=/root
if $mantenedor; then
    usuario=mantenedor
    casa=/home/mantenedor
    chroot "$raiz" useradd --create-home --shell /bin/bash "$usuario"
    echo "$usuario ALL=(ALL) NOPASSWD: ALL" >"$raiz/etc/sudoers.d/$usuario"
    chmod 440 "$raiz/etc/sudoers.d/$usuario"
fi
git clone --quiet "$projeto" "$raiz$casa/adivinhe"
# CI's machine has the developers' shared folder (their tools) beside the checkout:
# the fresh one has it too, so that it differs from CI's in nothing but its newness.
[ ! -d "$projeto/../shared" ] || cp -r "$projeto/../shared" "$raiz$casa/shared"
chroot "$raiz" chown -R "$usuario:" "$casa"

for ponto in proc sys dev dev/pts; do
    mount --bind "/$ponto" "$raiz/$ponto"
    montagens+=("$raiz/$ponto")
done
mount -t tmpfs tmpfs "$raiz/dev/shm"
montagens+=("$raiz/dev/shm")

status=0
chroot "$raiz" runuser -u "$usuario" -- /usr/bin/env -i HOME="$casa" USER="$usuario" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin CI=true LANG=C.UTF-8 \
    bash -c 'cd ~/adivinhe && bash .ci/run "$@"' ci "$@" </dev/null || status=$?
echo "$versao: .ci/run ended with status $status as $usuario after $((SECONDS - inicio)) s, the root's making included"
exit "$status"
