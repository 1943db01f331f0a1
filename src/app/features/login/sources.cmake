target_sources(AppCore PRIVATE
    features/login/countries.h features/login/countries.cpp
    features/login/phone_numbers.h features/login/phone_numbers.cpp)
target_sources(AppCore PRIVATE
    features/login/coaching_code.h features/login/coaching_code.cpp)
