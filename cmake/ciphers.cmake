# These keys ship inside the program: they stop casual edits, and protect no secret.
set(PELAGON_TEXT_KEY "pelagon8" CACHE STRING "Key of enciphered configuration text: 8 characters")
set(PELAGON_TEXT_IV "XCGaR+MIdrE=" CACHE STRING "Its initialisation vector: 8 bytes in Base64")
set(PELAGON_PREFS_KEY "big-fish-eat-little-fish-at-dawn" CACHE STRING "Key of enciphered preferences: 32 characters")
set(PELAGON_PREFS_IV "k3Rz1Qm8Vb0eYw7LpA2sHg==" CACHE STRING "Its initialisation vector: 16 bytes in Base64")

set_source_files_properties(framework/ciphers/string_encryption.cpp PROPERTIES COMPILE_DEFINITIONS
  "PELAGON_TEXT_KEY=\"${PELAGON_TEXT_KEY}\";PELAGON_TEXT_IV=\"${PELAGON_TEXT_IV}\"")
set_source_files_properties(framework/ciphers/crypto_prefs.cpp PROPERTIES COMPILE_DEFINITIONS
  "PELAGON_PREFS_KEY=\"${PELAGON_PREFS_KEY}\";PELAGON_PREFS_IV=\"${PELAGON_PREFS_IV}\"")
