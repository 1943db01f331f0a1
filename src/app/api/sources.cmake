target_sources(AppCore PRIVATE
    api/api_logging.h api/api_logging.cpp
    api/remote_exceptions.h
    api/server_clock.h api/server_clock.cpp
    api/graphql_client.h api/graphql_client.cpp)
