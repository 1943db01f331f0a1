target_sources(AppCore PRIVATE
    features/login/countries.h features/login/countries.cpp
    features/login/phone_numbers.h features/login/phone_numbers.cpp)
