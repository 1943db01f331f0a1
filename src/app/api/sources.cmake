target_sources(AppCore PRIVATE
    api/api_logging.h api/api_logging.cpp
    api/remote_exceptions.h
    api/server_clock.h api/server_clock.cpp
    api/graphql_client.h api/graphql_client.cpp
    api/model_reading.h api/model_reading.cpp
    api/sign_in_models.h api/sign_in_models.cpp
    api/store_models.h api/store_models.cpp
    api/coupon_models.h api/coupon_models.cpp
    api/study_api.h api/study_api.cpp
    api/study_api_sign_in.cpp
    api/study_api_store.cpp
    api/study_api_coupons.cpp)
