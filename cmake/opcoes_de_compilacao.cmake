# The options each build compiles and links with, chosen here by what the toolchain
# is and can do, so that a preset only names what a build is (hardened, with its
# runtime linked in, with libc++) and any toolchain can take it: g++, clang, mingw-w64
# (cross or on Windows), MSVC. An option the toolchain lacks is left out, and the
# configure step says which, once.
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

option(ADIVINHE_ENDURECER "Harden the build as the OpenSSF compiler-hardening guide recommends" OFF)
option(ADIVINHE_RUNTIME_ESTATICO "Link the C++ runtime into the program, which then needs only the C library" OFF)
option(ADIVINHE_LIBCXX "Build with LLVM's libc++ instead of the compiler's default C++ library (clang)" OFF)
option(ADIVINHE_SANITIZADORES "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ADIVINHE_FUZZ "Build the libFuzzer target (needs clang)" OFF)

set(adivinhe_gnu_ou_clang FALSE)
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT CMAKE_CXX_COMPILER_FRONTEND_VARIANT STREQUAL "MSVC")
    set(adivinhe_gnu_ou_clang TRUE)
endif()

# The warnings every build compiles the project's own code with; the presets but
# release make them errors (CMAKE_COMPILE_WARNING_AS_ERROR).
add_library(adivinhe_avisos INTERFACE)
if(MSVC)
    target_compile_options(adivinhe_avisos INTERFACE /W4)
else()
    target_compile_options(adivinhe_avisos INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
                                                     -Wold-style-cast)
endif()

set(adivinhe_sem_opcao "")

# Each option that the toolchain takes is given to every target, and the others are
# named: the compiler's (COMPILAR), or the linker's (LIGAR), as LINKER:... for CMake.
function(adivinhe_usar tipo)
    foreach(opcao ${ARGN})
        string(MAKE_C_IDENTIFIER "ADIVINHE_${tipo}${opcao}" variavel)
        if(tipo STREQUAL "COMPILAR")
            check_cxx_compiler_flag("${opcao}" ${variavel})
        else()
            check_linker_flag(CXX "${opcao}" ${variavel})
        endif()
        if(NOT ${variavel})
            list(APPEND adivinhe_sem_opcao "${opcao}")
        elseif(tipo STREQUAL "COMPILAR")
            add_compile_options("${opcao}")
        else()
            add_link_options("${opcao}")
        endif()
    endforeach()
    set(adivinhe_sem_opcao "${adivinhe_sem_opcao}" PARENT_SCOPE)
endfunction()

# Whether the C and C++ libraries, given a macro, optimised, make the condition
# hold: a library that knows no such macro ignores it.
function(adivinhe_definicao_vale macro condicao variavel)
    string(REGEX REPLACE "=.*" "" nome "${macro}")
    set(CMAKE_REQUIRED_FLAGS "-O2 -U${nome} -D${macro}")
    check_cxx_source_compiles("#include <cstring>\n#include <version>\n#if !(${condicao})\n#error\n#endif\nint main() {}"
                              ${variavel})
endfunction()

if(ADIVINHE_LIBCXX)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "ADIVINHE_LIBCXX needs clang; the compiler is ${CMAKE_CXX_COMPILER_ID}.")
    endif()
    add_compile_options(-stdlib=libc++)
    add_link_options(-stdlib=libc++)
endif()

if(ADIVINHE_SANITIZADORES)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ADIVINHE_FUZZ)
    # Every target is instrumented for the fuzzer, which its own target links.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(EMSCRIPTEN)
    # The game ends a run by unwinding its screens, which emscripten leaves out unless asked.
    add_compile_options(-fexceptions)
    add_link_options(-fexceptions)
endif()

if(ADIVINHE_RUNTIME_ESTATICO)
    if(MSVC)
        set(CMAKE_MSVC_RUNTIME_LIBRARY "MultiThreaded$<$<CONFIG:Debug>:Debug>")
    elseif(MINGW)
        # libstdc++, libgcc, winpthread and libssp: adivinhe.exe needs no DLL of mingw's.
        add_link_options(-static)
    elseif(adivinhe_gnu_ou_clang)
        adivinhe_usar(LIGAR -static-libstdc++ -static-libgcc)
    endif()
endif()

if(ADIVINHE_ENDURECER)
    if(MSVC)
        # Written after the family's documentation, and not tested here: no MSVC is at hand.
        add_compile_options(/sdl /guard:cf)
        add_link_options(/guard:cf /CETCOMPAT /DYNAMICBASE /NXCOMPAT)
    elseif(adivinhe_gnu_ou_clang)
        # A toolchain may define _FORTIFY_SOURCE itself, at another level: -U first.
        foreach(nivel 3 2)
            adivinhe_definicao_vale(_FORTIFY_SOURCE=${nivel} "__USE_FORTIFY_LEVEL >= ${nivel}" ADIVINHE_FORTIFY_${nivel})
            if(ADIVINHE_FORTIFY_${nivel})
                add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=${nivel})
                break()
            endif()
        endforeach()
        if(NOT ADIVINHE_FORTIFY_3 AND NOT ADIVINHE_FORTIFY_2)
            # The C library's own checks: glibc's. Others (mingw-w64's) are left out.
            list(APPEND adivinhe_sem_opcao -D_FORTIFY_SOURCE)
        endif()
        adivinhe_definicao_vale(_GLIBCXX_ASSERTIONS "defined(__GLIBCXX__)" ADIVINHE_COM_LIBSTDCXX)
        if(ADIVINHE_COM_LIBSTDCXX)
            add_compile_definitions(_GLIBCXX_ASSERTIONS)
        else()
            list(APPEND adivinhe_sem_opcao -D_GLIBCXX_ASSERTIONS)
        endif()
        adivinhe_usar(COMPILAR -fstack-protector-strong)
        if(ADIVINHE_COMPILAR_fstack_protector_strong)
            # mingw-w64's gcc links the protector's runtime, libssp, only when the link is told of it.
            add_link_options(-fstack-protector-strong)
        endif()
        if(WIN32)
            # What makes a Windows program's address space random and its data not executable.
            adivinhe_usar(LIGAR LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat)
        else()
            adivinhe_usar(COMPILAR -fstrict-flex-arrays=3 -fstack-clash-protection)
            if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64|i[3-6]86)$")
                adivinhe_usar(COMPILAR -fcf-protection=full)
            elseif(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
                adivinhe_usar(COMPILAR -mbranch-protection=standard)
            endif()
            adivinhe_usar(LIGAR LINKER:-z,nodlopen LINKER:-z,noexecstack LINKER:-z,relro LINKER:-z,now
                               LINKER:--as-needed LINKER:--no-copy-dt-needed-entries)
            check_pie_supported(LANGUAGES CXX)
            if(CMAKE_CXX_LINK_PIE_SUPPORTED)
                set(CMAKE_POSITION_INDEPENDENT_CODE ON)
            else()
                list(APPEND adivinhe_sem_opcao -pie)
            endif()
        endif()
    endif()
endif()

if(adivinhe_sem_opcao)
    list(JOIN adivinhe_sem_opcao " " sem)
    message(STATUS "This toolchain builds adivinhe without: ${sem}")
endif()
