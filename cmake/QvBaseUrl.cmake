# Refuses a backend address the program must never use: anything but https,
# except plain http to a loopback host for the sample backend and tests.
function(qv_check_base_url url)
    if(url MATCHES "^https://[^/]+")
        return()
    endif()
    if(url MATCHES "^http://(127\\.[0-9]+\\.[0-9]+\\.[0-9]+|localhost|\\[::1\\])(:[0-9]+)?(/.*)?$")
        return()
    endif()
    message(FATAL_ERROR "QV_BASE_URL must be an https address, or http to a loopback host: ${url}")
endfunction()
