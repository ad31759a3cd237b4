# Catalog access: categories, lookups, deciphering, loading and remembered state, on QtCore.
vx_add_library(vx_catalog
  AppServices.cpp
  CatalogCategories.cpp
  CatalogCipher.cpp
  CatalogLoader.cpp
  CatalogLookups.cpp
  ComparisonPreference.cpp
  EditionFlag.cpp
  GenerateUUID.cpp
  PlainFileName.cpp
  PriceCurrency.cpp
  RememberedState.cpp
  SearchTexts.cpp
  TriviaTable.cpp
)
target_link_libraries(vx_catalog PUBLIC vx_store vx_seams vx_platform_core vx_build_settings Qt6::Core
  OpenSSL::Crypto)
