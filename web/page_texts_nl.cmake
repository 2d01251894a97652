# The page texts of the Dutch edition: language, the screen's and the keys' names for screen
# readers, the line under the screen (with a keyboard, with the on-screen keys), the notes on the
# keys of a link that cannot be used, and the line shown at the end.
set(PAGE_LANG "nl")
set(PAGE_HEADING "ORVELT, Nederlandse editie")
set(PAGE_SCREEN_NAME "Het scherm van het programma")
set(PAGE_KEYS_NAME "Toetsen")
set(PAGE_HINT "Klik of tik hier en typ")
set(PAGE_TOUCH_HINT "Tik op de toetsen om het programma te antwoorden")
set(PAGE_KEYS_TOO_LONG "De toetsen in deze link zijn niet gebruikt: het zijn meer dan 1000 tekens.")
set(PAGE_KEYS_UNUSABLE "De toetsen in deze link zijn niet gebruikt: alleen tekens en \\n \\b \\e \\\\ mogen erin staan.")
set(PAGE_ENDED "Het programma is afgesloten. Herlaad de pagina om opnieuw te beginnen.")
