# The page texts of the English edition: language, the screen's and the keys' names for screen
# readers, the line under the screen (with a keyboard, with the on-screen keys), the notes on the
# keys of a link that cannot be used, and the line shown at the end.
set(PAGE_LANG "en")
set(PAGE_HEADING "ORVELT, English edition")
set(PAGE_SCREEN_NAME "The program's screen")
set(PAGE_KEYS_NAME "Keys")
set(PAGE_HINT "Click or tap here, then type")
set(PAGE_TOUCH_HINT "Tap the keys to answer the program")
set(PAGE_KEYS_TOO_LONG "The keys in this link were not used: they are more than 1,000 characters.")
set(PAGE_KEYS_UNUSABLE "The keys in this link were not used: only characters and \\n \\b \\e \\\\ may be given.")
set(PAGE_ENDED "The program has ended. Reload the page to start again.")
