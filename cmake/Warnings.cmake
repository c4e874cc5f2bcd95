# Compile options shared by every target of the project.
add_library(zelmora_options INTERFACE)
target_compile_options(zelmora_options INTERFACE -Wall -Wextra -Wpedantic)
if(ZELMORA_WERROR)
    target_compile_options(zelmora_options INTERFACE -Werror)
endif()
if(ZELMORA_SANITIZE)
    target_compile_options(zelmora_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(zelmora_options INTERFACE -fsanitize=address,undefined)
endif()
