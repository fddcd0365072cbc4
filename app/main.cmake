# main: to be written
