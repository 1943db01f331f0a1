# Store, fees and records: the discount text shared with sign-in, and each
# part of the feature's own list.
target_sources(AppCore PRIVATE
    features/store/discount_text.h features/store/discount_text.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/certificates_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/records_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/coupons_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/terms_sources.cmake OPTIONAL)
include(${CMAKE_CURRENT_LIST_DIR}/checkout_sources.cmake OPTIONAL)
