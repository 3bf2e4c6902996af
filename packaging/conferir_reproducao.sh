#!/usr/bin/env bash
# Packages the last commit twice, from clones in two folders, seconds apart, under
# two umasks (Debian's users have 0002, root 0022): the Linux, Windows and web
# packages, the .msi among them. The packages must be the same to the byte.
# Usage: packaging/conferir_reproducao.sh
# shellcheck source=packaging/conferir_comum.sh
source "$(dirname "$0")/conferir_comum.sh"

# The packages of two builds of one commit, from two folders, seconds apart, under
# two umasks, differ in nothing.
conferirReproducao() {
    local pasta preset pacote umask_da_pasta
    for pasta in um "outra pasta"; do
        umask_da_pasta=0022
        [ "$pasta" = um ] || umask_da_pasta=0002
        (
            umask "$umask_da_pasta"
            git clone --quiet . "$trabalho/$pasta"
            cd "$trabalho/$pasta" || exit
            npm ci --prefer-offline --no-audit --no-fund --silent
            for preset in release windows web; do
                cmake --preset "$preset" -DBUILD_TESTING=OFF --no-warn-unused-cli >/dev/null
                cmake --build --preset "$preset" >/dev/null
                cpack --preset "$preset" >/dev/null
            done
        )
        sleep 2
    done
    VERSAO=$(versaoDaConstrucao "$trabalho/um/build/release")
    for pacote in release/adivinhe_${VERSAO}_amd64.deb release/adivinhe-$VERSAO-Linux.tar.gz \
        windows/adivinhe-$VERSAO-windows-x86_64.zip windows/adivinhe-$VERSAO-windows-x86_64.msi \
        web/adivinhe-$VERSAO-web.zip; do
        cmp "$trabalho/um/build/$pacote" "$trabalho/outra pasta/build/$pacote"
        echo "$(basename "$pacote"): the same to the byte from both folders and umasks"
    done
}

conferirReproducao
