# Run by cpack once it has made a package (CPACK_POST_BUILD_SCRIPTS). CPack gives
# the .deb's own members, debian-binary, control.tar.gz and data.tar.gz, the modes
# of the files it wrote them from, which follow the packager's umask: each is
# given 644, as dpkg-deb gives them, so that the .deb is the same whoever makes it.
foreach(pacote IN LISTS CPACK_PACKAGE_FILES)
    if(NOT pacote MATCHES "\\.deb$")
        continue()
    endif()
    file(SIZE "${pacote}" tamanho)
    # Each member's header, after the archive's "!<arch>\n", is 60 bytes: its mode
    # at 40, in 8, and its size at 48, in 10; the member follows, to an even length.
    set(cabecalho 8)
    while(cabecalho LESS tamanho)
        file(READ "${pacote}" campos OFFSET ${cabecalho} LIMIT 58)
        string(SUBSTRING "${campos}" 40 8 modo)
        string(SUBSTRING "${campos}" 48 10 bytes)
        string(STRIP "${bytes}" bytes)
        if(NOT modo STREQUAL "100644  ")
            math(EXPR posicao "${cabecalho} + 40")
            execute_process(
                COMMAND printf "100644  "
                COMMAND dd "of=${pacote}" bs=1 seek=${posicao} conv=notrunc status=none
                RESULT_VARIABLE resultado)
            if(NOT resultado EQUAL 0)
                message(FATAL_ERROR "${pacote}: could not set the mode of the member at ${cabecalho}")
            endif()
        endif()
        math(EXPR cabecalho "${cabecalho} + 60 + ${bytes} + ${bytes} % 2")
    endwhile()
endforeach()
