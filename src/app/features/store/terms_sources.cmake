# Acceptance: the client record, the purchase's acceptance record, the
# under-18 block's rules and a policy body's rows; the store list's rules
# and the coachings' stores.
target_sources(AppCore PRIVATE
    features/store/client_details.h features/store/client_details.cpp
    features/store/purchase_acceptance.h features/store/purchase_acceptance.cpp
    features/store/guardian_rules.h features/store/guardian_rules.cpp
    features/store/policy_text.h features/store/policy_text.cpp
    features/store/store_rules.h features/store/store_rules.cpp
    features/store/store_catalog.h features/store/store_catalog.cpp)
include(${CMAKE_CURRENT_LIST_DIR}/terms_views_sources.cmake OPTIONAL)
